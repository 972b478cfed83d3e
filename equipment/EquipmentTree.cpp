/*
 * Builds a kind's item tree, turns tree nodes back into item names and rows, and lays out an
 * armour set's overview card. Every scan runs over the equipment table from row 1 to its high
 * slot, so every list keeps table order and the first match wins.
 */
#include "equipment/EquipmentTree.h"

#include <algorithm>

#include "draw/CardWrap.h"
#include "equipment/ItemCard.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

constexpr Colour kOverviewText{200, 200, 200};

// A name without a blank is its own first word, because find returns npos and substr then takes
// the whole name.
std::string_view FirstWord(std::string_view name) { return name.substr(0, name.find(' ')); }

}  // namespace

std::vector<TreeNode> TreeRows(const GameDatabase& db, int kind) {
  std::vector<TreeNode> nodes;
  const Table<EquipmentType>& items = db.Equipment;
  const bool armour = IsArmourKind(kind);
  int lastGrade = 0;
  for (std::size_t row = 1; row <= items.HighSlot(); ++row) {
    const EquipmentType& item = items[row];
    if (item.Kind != kind) continue;
    const auto itemRow = static_cast<std::uint16_t>(row);
    if (!armour) {
      nodes.push_back({item.Name, itemRow, {}});
      continue;
    }
    // A group starts only when the grade rises above the last one, so rows of equal or lower grade
    // join the latest group: grades 1, 1, 2 give a "-" group of two items, then one group for
    // grade 2.
    if (item.Grade > lastGrade || nodes.empty()) {
      nodes.push_back(
          {item.Grade == 1 ? std::string("-") : std::string(FirstWord(item.Name)), 0, {}});
      lastGrade = item.Grade;
    }
    std::string text = item.Name;
    // Grade 1 names keep their first word because their group is "-"; "Shineguard Gauntlet (WA)"
    // of a higher grade becomes "Gauntlet (WA)", and a one-word name becomes empty.
    if (item.Grade > 1) {
      const std::size_t blank = text.find(' ');
      text.erase(0, blank == std::string::npos ? text.size() : blank + 1);
    }
    nodes.back().Children.push_back({std::move(text), itemRow});
  }
  return nodes;
}

std::string ItemNameFromNode(std::string_view text, const std::string* parent) {
  std::string name = parent ? *parent + " " + std::string(text) : std::string(text);
  // Drops the "- " that joining a child to the "-" group adds, so "-" and "Cap" give back "Cap".
  if (name.starts_with('-')) name.erase(0, 2);
  return name;
}

std::uint16_t FindItem(const GameDatabase& db, std::string_view name) {
  const Table<EquipmentType>& items = db.Equipment;
  for (std::size_t row = 1; row <= items.HighSlot(); ++row)
    if (items[row].Name == name) return static_cast<std::uint16_t>(row);
  return 0;
}

DrawList LayoutSetOverview(const GameDatabase& db, const ImageIndexes<std::uint8_t>& imageIndex,
                           int kind, std::string_view group, const TextMetrics& metrics) {
  DrawList ops;
  ops.push_back(FillRect{0, 0, kCardWidth, kCardHeight, kBlack});
  const Table<EquipmentType>& items = db.Equipment;
  int grade = 1;
  for (std::size_t row = 1; row <= items.HighSlot(); ++row) {
    // This is a plain prefix match; when no row of the kind starts with `group`, grade 1 is used.
    if (items[row].Kind == kind && items[row].Name.starts_with(group)) {
      grade = items[row].Grade;
      break;
    }
  }
  const CardSurface surface{kCardWidth, metrics, ops};
  int y = kPictureHeight + 20;
  std::vector<std::string> shown;
  for (std::size_t row = 1; row <= items.HighSlot(); ++row) {
    const EquipmentType& item = items[row];
    if (item.Kind != kind || item.Grade != grade) continue;
    const std::string text = item.Description.empty() ? "Unknown" : item.Description;
    // A repeated description draws neither its text nor another picture.
    if (std::find(shown.begin(), shown.end(), text) != shown.end()) continue;
    // Every picture of the set goes to the same place, the later over the earlier.
    ops.emplace_back(std::in_place_type<DrawPicture>, (kCardWidth - kCardPictureColumn) / 2, 10,
                     PictureSource::Equipment, imageIndex[row]);
    shown.push_back(text);
    // Each description is wrapped below the previous one with a 10-pixel gap, starting under the
    // picture area.
    y = DrawWrappedCardText(surface, y, text, kOverviewText) + 10;
  }
  return ops;
}

}  // namespace velmora
