#include "equipment/ItemCard.h"

#include <algorithm>

#include "draw/CardLine.h"
#include "equipment/UpgradeRules.h"
#include "gamedb/InitUnit.h"

namespace velmora {

namespace {

// Name colours by [slots][craft][level pair].
constexpr Colour kNameColours[2][2][4] = {
    {{{255, 255, 255}, {200, 255, 150}, {255, 255, 0}, {200, 200, 0}},
     {{255, 150, 200}, {255, 75, 150}, {200, 0, 100}, {150, 0, 50}}},
    {{{200, 200, 255}, {150, 150, 255}, {100, 100, 255}, {0, 100, 255}},
     {{255, 150, 255}, {200, 100, 225}, {150, 50, 200}, {100, 0, 175}}}};

constexpr int kSteps[] = {0, 1, 2, 3, 4, 5, 7, 11};

// The base value line (1..3) an option folds into on an item of this kind, 0 for its own line.
int FoldLine(std::size_t option, int kind) {
  if (kind >= 1 && kind <= 6) {
    if (option >= 3 && option <= 8) return static_cast<int>(option - 3) / 2 + 1;
  } else if (kind >= 7 && kind <= 9) {
    if (option == 9) return 1;
    if (option == 10) return 2;
  }
  return 0;
}

// What one slot holding an option adds.
unsigned SlotAmount(const GameDatabase& db, const UpgradeState& state, int slot) {
  const ForceUpgradeType& option = db.ForceUpgrades[state.SlotOption[slot]];
  return state.SlotExtended[slot] == 1 ? option.ExtendedValue : option.Value;
}

}  // namespace

int UpgradeSteps(int upgrade) { return kSteps[std::clamp(upgrade, 0, 7)]; }

Colour NameColour(const UpgradeState& state) {
  const int pair = std::min<int>(state.Upgrade, kMaxUpgrade) / 2;
  return kNameColours[state.SlotCount > 0 ? 1 : 0][state.Craft > 0 ? 1 : 0][pair];
}

std::string FormatAmount(unsigned amount, bool tenths) {
  if (!tenths) return std::to_string(amount);
  return std::to_string(amount / 10) + "." + std::to_string(amount % 10);
}

ItemCard LayoutItemCard(const GameDatabase& db, std::uint16_t item, const UpgradeState& state,
                        const CharacterType& current, const TextMetrics& metrics) {
  ItemCard card;
  DrawList& ops = card.Ops;
  ops.push_back(FillRect{0, 0, kCardWidth, kCardHeight, kBlack});
  if (item == 0 || !db.Equipment.Has(item)) return card;
  const EquipmentType& e = db.Equipment[item];
  const ClassType& c = db.Classes[e.Kind];
  const CardSurface surface{kCardWidth, metrics, ops};
  const int slots = UsableSlots(state);

  int y = 10;
  std::string name = e.Name;
  if (state.Upgrade > 0) name += " +" + std::to_string(state.Upgrade);
  y = DrawCardLine(surface, y, name, NameColour(state), false);

  std::string use;
  for (int i = 1; i <= 2; ++i) {
    const auto& req = e.Req[i];
    if (c.ForClass[i] != 0 && req[1] + req[2] + req[3] == 0)
      use = db.CharacterClasses[c.ForClass[3 - i]].Name + " only";
  }
  if (!use.empty()) y = DrawCardLine(surface, y, use, kWhite, false);
  if (e.MinLevel != 0)
    y = DrawCardLine(surface, y, "Level " + std::to_string(e.MinLevel) + " or above", kWhite,
                     false);
  if (state.SlotExtended[1] == 1) y = DrawCardLine(surface, y, "Bind Item", kGrey, false);
  y += 10;

  for (int i = 1; i <= 3; ++i) {
    if (c.StatName[i].empty()) continue;
    int bonus = c.StatStep[i] * (UpgradeSteps(state.Upgrade) + (state.SlotCount > 0 ? 2 : 0));
    if (e.Grade == 10) bonus *= 2;
    const int value = e.Stat[i] + bonus;
    unsigned optionAmount = 0;
    for (int k = 1; k <= slots; ++k)
      if (FoldLine(state.SlotOption[k], e.Kind) == i) optionAmount += SlotAmount(db, state, k);
    std::string text = c.StatName[i] + ": " + std::to_string(value);
    if (optionAmount > 0) text.append("+").append(std::to_string(optionAmount));
    y = DrawCardLine(surface, y, text, kWhite, false);
  }

  const Table<ForceUpgradeType>& options = db.ForceUpgrades;
  for (std::size_t o = 1; o <= options.HighSlot(); ++o) {
    if (FoldLine(o, e.Kind) != 0) continue;
    unsigned total = 0;
    for (int k = 1; k <= slots; ++k)
      if (state.SlotOption[k] == o) total += SlotAmount(db, state, k);
    if (total == 0) continue;
    const ForceUpgradeType& option = options[o];
    if (option.MaxValue > 0 && option.MaxValue < total) total = option.MaxValue;
    y = DrawCardLine(
        surface, y,
        option.Name + " " + option.Prefix + FormatAmount(total, option.Tenths == 1) + option.Suffix,
        kWhite, false);
  }

  const CraftUpgradeType& craft = db.CraftUpgrades[state.Craft];
  const int line = state.CraftLine, level = state.CraftLevel;
  // A state from elsewhere may name a line or level the bonus does not have: no line then.
  if (state.Craft > 0 && line >= 1 && line <= std::min<int>(craft.Lines, 4) && level >= 1 &&
      level <= 4) {
    y = DrawCardLine(surface, y,
                     craft.LinePrefix[line] +
                         FormatAmount(craft.LineValue[line][level], craft.LineTenths[line] == 1) +
                         craft.LineSuffix[line],
                     kCraftColour, false);
  }

  if (slots > 0) {
    const int total = slots * kIconSize + (slots - 1) * kIconGap;
    int x = (kCardWidth - kCardPictureColumn - total) / 2 + kCardPictureColumn;
    for (int k = 1; k <= slots; ++k) {
      const std::size_t option = state.SlotOption[k];
      ops.push_back(DrawPicture{x, y, PictureSource::Force, options[option].Button});
      x += kIconSize + kIconGap;
      if (option != 0)
        for (std::string& n : Catalysts(db, option, e.Grade))
          card.Catalysts.push_back(std::move(n));
    }
    y += kIconSize;
  }
  y += 10;

  const int reqSteps = state.SlotCount > 0 ? state.Upgrade + 1 : state.Upgrade;
  for (int i = 1; i <= 2; ++i) {
    const auto& req = e.Req[i];
    if (c.ForClass[i] == 0 || req[1] == 0 || req[2] == 0 || req[3] == 0) continue;
    const bool ownClass = c.ForClass[i] == current.Class;
    y = DrawCardLine(surface, y, db.CharacterClasses[c.ForClass[i]].Name, ownClass ? kWhite : kRed,
                     false);
    std::uint16_t r[4] = {};
    for (int k = 1; k <= 3; ++k)
      r[k] = static_cast<std::uint16_t>(req[k] + c.ReqStep[i][k] * reqSteps);
    const std::string pieces[3] = {"STR: " + std::to_string(r[1]) + "  ",
                                   "INT: " + std::to_string(r[2]) + "  ",
                                   "DEX: " + std::to_string(r[3])};
    const std::string whole = pieces[0] + pieces[1] + pieces[2];
    int x = (kCardWidth - kCardPictureColumn - metrics.Width(whole)) / 2 + kCardPictureColumn;
    const std::uint16_t have[4] = {0, current.STR, current.INT, current.DEX};
    for (int k = 1; k <= 3; ++k) {
      const Colour colour = !ownClass ? kGrey : have[k] < r[k] ? kRed : kWhite;
      ops.emplace_back(std::in_place_type<DrawText>, x, y, pieces[k - 1], colour);
      x += metrics.Width(pieces[k - 1]);
    }
    y += metrics.Height(pieces[2]) + 10;
  }

  y -= 10;
  const int top = y >= kPictureHeight ? (y - kPictureHeight) / 2 : 0;
  ops.push_back(DrawPicture{0, top, PictureSource::Equipment, e.ImageIndex});
  return card;
}

}  // namespace velmora
