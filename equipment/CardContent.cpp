/*
 * Builds the data of an equipment card from the database rows and an upgrade state: the upgraded
 * name and its colour, who may use the item, its base values, its force-upgrade options, its craft
 * line, its slots and its stat requirements. Base values take an upgrade bonus, and some slot
 * options fold into them; options that fold nowhere get lines of their own, summed over the usable
 * slots and capped. RequirementsAt and UserIndex read the same kind row as CardContent. The small
 * helpers format the pieces of text the card shows.
 */
#include "equipment/CardContent.h"

#include <algorithm>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// Name colours by [slots][craft][level pair].
constexpr Colour kNameColours[2][2][4] = {
    {{{255, 255, 255}, {200, 255, 150}, {255, 255, 0}, {200, 200, 0}},
     {{255, 150, 200}, {255, 75, 150}, {200, 0, 100}, {150, 0, 50}}},
    {{{200, 200, 255}, {150, 150, 255}, {100, 100, 255}, {0, 100, 255}},
     {{255, 150, 255}, {200, 100, 225}, {150, 50, 200}, {100, 0, 175}}}};

// Steps counted by upgrade levels 0 to 7. UpgradeSteps clamps the level into that range, so any
// level above 7 counts as 7.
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
  // Example: upgrade 5 gives pair 2, which picks the third colour of its row.
  const int pair = std::min<int>(state.Upgrade, kMaxUpgrade) / 2;
  return kNameColours[state.SlotCount > 0 ? 1 : 0][state.Craft > 0 ? 1 : 0][pair];
}

std::string FormatAmount(unsigned amount, bool tenths) {
  // Tenths split at the last digit: 14 becomes "1.4" and 7 becomes "0.7".
  if (!tenths) return std::to_string(amount);
  return std::to_string(amount / 10) + "." + std::to_string(amount % 10);
}

std::string UpgradedName(const std::string& name, std::uint8_t upgrade) {
  return upgrade > 0 ? name + " +" + std::to_string(upgrade) : name;
}

std::string LevelText(std::uint16_t minLevel) {
  return "Level " + std::to_string(minLevel) + " or above";
}

std::string CardValueLine::Shown() const {
  std::string text = std::to_string(Value);
  if (OptionAmount > 0) text.append("+").append(std::to_string(OptionAmount));
  return text;
}

std::string CardValueLine::Text() const { return Name + ": " + Shown(); }

std::string CardAmountLine::Shown() const { return Prefix + FormatAmount(Amount, Tenths) + Suffix; }

std::string CardAmountLine::Text() const { return Name.empty() ? Shown() : Name + " " + Shown(); }

std::optional<ItemCardContent> CardContent(const GameDatabase& db, std::uint16_t item,
                                           const UpgradeState& state) {
  if (item == 0 || !db.Equipment.Has(item)) return std::nullopt;
  const EquipmentType& e = db.Equipment[item];
  const ClassType& c = db.Classes[e.Kind];
  const int slots = UsableSlots(state);
  ItemCardContent card;

  card.Name = UpgradedName(e.Name, state.Upgrade);
  card.NameColour = NameColour(state);
  // When class i needs no STR, INT or DEX at all, Use names the kind's other class (3 - i) as the
  // only user. Otherwise class i joins UsableBy. A kind class of 0 is skipped.
  for (int i = 1; i <= 2; ++i) {
    const auto& req = e.Req[i];
    if (c.ForClass[i] == 0) continue;
    if (req[1] + req[2] + req[3] == 0)
      card.Use = db.CharacterClasses[c.ForClass[3 - i]].Name + " only";
    else
      card.UsableBy.push_back(c.ForClass[i]);
  }
  card.MinLevel = e.MinLevel;
  // The bind flag is read from the first slot's SlotExtended.
  card.Bind = state.SlotExtended[1] == 1;

  for (int i = 1; i <= 3; ++i) {
    if (c.StatName[i].empty()) continue;
    // The bonus is StatStep times (upgrade steps, plus 2 when the item has slots), and it doubles
    // at grade 10. Example: StatStep 2 at upgrade 5 with slots gives 2 * (5 + 2) = 14.
    int bonus = c.StatStep[i] * (UpgradeSteps(state.Upgrade) + (state.SlotCount > 0 ? 2 : 0));
    if (e.Grade == 10) bonus *= 2;
    CardValueLine line{c.StatName[i], e.Stat[i] + bonus, 0};
    for (int k = 1; k <= slots; ++k)
      if (FoldLine(state.SlotOption[k], e.Kind) == i) line.OptionAmount += SlotAmount(db, state, k);
    card.Values.push_back(std::move(line));
  }

  const Table<ForceUpgradeType>& options = db.ForceUpgrades;
  // Options are numbered from 1 up to the table's HighSlot. Each option that folds nowhere on this
  // kind gets one line with its total over the usable slots.
  for (std::size_t o = 1; o <= options.HighSlot(); ++o) {
    if (FoldLine(o, e.Kind) != 0) continue;
    unsigned total = 0;
    for (int k = 1; k <= slots; ++k)
      if (state.SlotOption[k] == o) total += SlotAmount(db, state, k);
    if (total == 0) continue;
    const ForceUpgradeType& option = options[o];
    // A MaxValue of 0 means no cap.
    if (option.MaxValue > 0 && option.MaxValue < total) total = option.MaxValue;
    card.Options.push_back({option.Name, option.Prefix, total, option.Tenths == 1, option.Suffix});
  }

  const CraftUpgradeType& craft = db.CraftUpgrades[state.Craft];
  const int line = state.CraftLine, level = state.CraftLevel;
  // A state from elsewhere may name a line or level the bonus does not have: no line then.
  if (state.Craft > 0 && line >= 1 && line <= std::min<int>(craft.Lines, 4) && level >= 1 &&
      level <= 4) {
    card.Craft = CardAmountLine{"", craft.LinePrefix[line], craft.LineValue[line][level],
                                craft.LineTenths[line] == 1, craft.LineSuffix[line]};
  }

  for (int k = 1; k <= slots; ++k) card.SlotOptions.push_back(state.SlotOption[k]);

  for (int i = 1; i <= 2; ++i) {
    const auto& req = e.Req[i];
    // Only a class that needs all three stats gets a requirement line.
    if (c.ForClass[i] == 0 || req[1] == 0 || req[2] == 0 || req[3] == 0) continue;
    card.Requirements.push_back({c.ForClass[i], db.CharacterClasses[c.ForClass[i]].Name,
                                 RequirementsAt(db, item, i, state)});
  }
  return card;
}

OneBased<std::uint16_t, 3> RequirementsAt(const GameDatabase& db, std::uint16_t item, int i,
                                          const UpgradeState& state) {
  OneBased<std::uint16_t, 3> needs{};
  if (item == 0 || !db.Equipment.Has(item) || i < 1 || i > 2) return needs;
  const EquipmentType& e = db.Equipment[item];
  const ClassType& c = db.Classes[e.Kind];
  // A slotted item counts one extra upgrade step for its requirements.
  const int reqSteps = state.SlotCount > 0 ? state.Upgrade + 1 : state.Upgrade;
  for (int k = 1; k <= 3; ++k)
    needs[k] = static_cast<std::uint16_t>(e.Req[i][k] + c.ReqStep[i][k] * reqSteps);
  return needs;
}

int UserIndex(const GameDatabase& db, std::uint16_t item, std::uint8_t characterClass) {
  if (item == 0 || !db.Equipment.Has(item) || characterClass == 0) return 0;
  const EquipmentType& e = db.Equipment[item];
  const ClassType& c = db.Classes[e.Kind];
  for (int i = 1; i <= 2; ++i)
    if (c.ForClass[i] == characterClass && e.Req[i][1] + e.Req[i][2] + e.Req[i][3] != 0) return i;
  return 0;
}

}  // namespace velmora
