/*
 * Sums the card lines of a loadout's items into one list. Each item's card gives value, option and
 * craft lines, each keyed with a place in its table. Add merges a line into one already seen with
 * the same text, adding the amounts and keeping the lower place. A stable sort by source, then
 * place, gives the final order.
 */
#include "loadout/LoadoutTotals.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "equipment/CardContent.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// A value name not listed here gets place 5, after all listed ones.
constexpr std::array<const char*, 5> kValueOrder = {"Attack", "Magic", "Hit Rate", "Defense",
                                                    "Defense Rate"};

// Where a line stands: its source, then its place in the table it comes from.
struct Keyed {
  LoadoutTotal Line;
  std::size_t Place = 0;
};

std::size_t ValuePlace(const std::string& name) {
  const auto found = std::find(kValueOrder.begin(), kValueOrder.end(), name);
  return static_cast<std::size_t>(found - kValueOrder.begin());
}

// An option's place is its row in the force-upgrade table, matched by name, prefix and suffix; a
// line matching no row gets the place after the last row.
std::size_t OptionPlace(const GameDatabase& db, const CardAmountLine& line) {
  for (std::size_t o = 1; o <= db.ForceUpgrades.HighSlot(); ++o) {
    const ForceUpgradeType& option = db.ForceUpgrades[o];
    if (option.Name == line.Name && option.Prefix == line.Prefix && option.Suffix == line.Suffix)
      return o;
  }
  return db.ForceUpgrades.HighSlot() + 1;
}

std::size_t CraftPlace(const GameDatabase& db, const CardAmountLine& line) {
  constexpr std::size_t kLines = 4;
  for (std::size_t row = 1; row <= db.CraftUpgrades.HighSlot(); ++row) {
    const CraftUpgradeType& craft = db.CraftUpgrades[row];
    for (std::size_t l = 1; l <= kLines; ++l)
      if (craft.LinePrefix[l] == line.Prefix && craft.LineSuffix[l] == line.Suffix)
        return row * kLines + l;
  }
  return (db.CraftUpgrades.HighSlot() + 1) * kLines;
}

// A linear search over the lines seen so far; a merged line keeps the first line's text and the
// lower of the two places.
void Add(std::vector<Keyed>& lines, Keyed line) {
  for (Keyed& known : lines) {
    const LoadoutTotal& b = line.Line;
    if (known.Line.SameLineAs(b)) {
      known.Line.Amount += b.Amount;
      known.Line.OptionAmount += b.OptionAmount;
      known.Place = std::min(known.Place, line.Place);
      return;
    }
  }
  lines.push_back(std::move(line));
}

// The option amount stays 0: only value lines carry what folded options add.
LoadoutTotal AmountTotal(LoadoutTotal::Source from, const CardAmountLine& line) {
  return {from, line.Name, line.Prefix, line.Suffix, line.Tenths, line.Amount, 0};
}

}  // namespace

std::string LoadoutTotal::Text() const {
  // Spelled as a card spells its lines.
  if (From == Source::Value)
    return CardValueLine{Name, static_cast<int>(Amount), static_cast<unsigned>(OptionAmount)}
        .Text();
  return CardAmountLine{Name, Prefix, static_cast<unsigned>(Amount), Tenths, Suffix}.Text();
}

std::vector<LoadoutTotal> LoadoutTotals(const GameDatabase& db, const Loadout& loadout) {
  std::vector<Keyed> lines;
  // Slots for which CardContent gives nothing are skipped.
  for (const SharedItem& slot : loadout.Slots) {
    const auto card = CardContent(db, slot.Item, slot.State);
    if (!card) continue;
    for (const CardValueLine& value : card->Values)
      Add(lines, {{LoadoutTotal::Source::Value, value.Name, "", "", false, value.Value,
                   value.OptionAmount},
                  ValuePlace(value.Name)});
    for (const CardAmountLine& option : card->Options)
      Add(lines, {AmountTotal(LoadoutTotal::Source::Option, option), OptionPlace(db, option)});
    if (card->Craft)
      Add(lines,
          {AmountTotal(LoadoutTotal::Source::Craft, *card->Craft), CraftPlace(db, *card->Craft)});
  }
  // Stable, so lines with the same source and place, such as unlisted value names, keep the order
  // they were first met in.
  std::stable_sort(lines.begin(), lines.end(), [](const Keyed& a, const Keyed& b) {
    return std::tie(a.Line.From, a.Place) < std::tie(b.Line.From, b.Place);
  });
  std::vector<LoadoutTotal> totals;
  totals.reserve(lines.size());
  for (Keyed& line : lines) totals.push_back(std::move(line.Line));
  return totals;
}

}  // namespace velmora
