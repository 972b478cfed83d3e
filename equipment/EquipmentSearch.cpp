/*
 * Searches equipment names without regard to case. The constructor folds each row's name once and
 * stores it by row number. Find trims and folds the query, matches it as a substring and keeps
 * only rows of kinds 1 to 9. FindFor runs Find and judges each hit against one character, can drop
 * the ones it cannot wear, and builds each result's display line with SearchLine.
 */
#include "equipment/EquipmentSearch.h"

#include "gamedb/GameDatabase.h"
#include "gamedb/TextFold.h"

namespace velmora {

EquipmentSearch::EquipmentSearch(const GameDatabase& db) : db_(db) {
  const std::size_t rows = db.Equipment.HighSlot();
  // Slot 0 stays empty so that folded_ is indexed by row, and rows run from 1 to HighSlot.
  folded_.resize(rows + 1);
  for (std::size_t row = 1; row <= rows; ++row) folded_[row] = FoldCase(db.Equipment[row].Name);
}

std::vector<EquipmentHit> EquipmentSearch::Find(std::string_view text) const {
  std::vector<EquipmentHit> hits;
  const std::string needle = FoldCase(TrimBlanks(text));
  // A blank query returns no hits instead of every row.
  if (needle.empty()) return hits;
  for (std::size_t row = 1; row < folded_.size(); ++row) {
    if (folded_[row].find(needle) == std::string::npos) continue;
    const EquipmentType& item = db_.Equipment[row];
    // Only the rows a kind's tree lists can be shown as a click on the tree shows them.
    if (item.Kind < 1 || item.Kind > 9) continue;
    hits.push_back(
        {static_cast<std::uint16_t>(row), item.Name, db_.Classes[item.Kind].Name, item.Grade});
  }
  return hits;
}

std::vector<EquipmentResult> EquipmentSearch::FindFor(std::string_view text,
                                                      const CharacterType& character,
                                                      bool wearableOnly) const {
  std::vector<EquipmentResult> results;
  // The wearer's class name is looked up once and reused for every hit's line.
  const Phrase className = WearerClassName(db_, character);
  for (EquipmentHit& hit : Find(text)) {
    Wearability wear = WhoCanWear(db_, hit.Row, character);
    if (wearableOnly && !wear.CanWear()) continue;
    Phrase line = SearchLine(hit, wear, className);
    results.push_back({std::move(hit), std::move(wear), std::move(line)});
  }
  return results;
}

Phrase SearchLine(const EquipmentHit& hit) {
  return Say("EquipmentSearch", "%1 — %2 — грейд %3")
      .Arg(hit.Name)
      .Arg(hit.KindName)
      .Arg(static_cast<int>(hit.Grade));
}

Phrase SearchLine(const EquipmentHit& hit, const Wearability& wear, const Phrase& className) {
  return Say("EquipmentSearch", "%1 — %2 — грейд %3 — %4")
      .Arg(hit.Name)
      .Arg(hit.KindName)
      .Arg(static_cast<int>(hit.Grade))
      .Arg(WearText(wear, className));
}

}  // namespace velmora
