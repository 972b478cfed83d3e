#pragma once

#include <string>
#include <vector>

#include "loadout/Loadout.h"

namespace velmora {

struct GameDatabase;

// One line of what the loadout's items add up to, summed over their cards as the cards show
// them: a base value line ("Attack: 93+16", the values and what folded options add), a
// force-upgrade line or a craft line. Nothing here is the character's own value.
struct LoadoutTotal {
  enum class Source { Value, Option, Craft };
  Source From = Source::Value;
  std::string Name;    // "Attack"; for a craft line empty
  std::string Prefix;  // "+", or the craft line's text before the amount
  std::string Suffix;
  bool Tenths = false;
  long long Amount = 0;
  long long OptionAmount = 0;  // base value lines: what folded options add
  std::string Text() const;
  // Whether the two are the same line of a card, whatever their amounts.
  bool SameLineAs(const LoadoutTotal& other) const {
    return From == other.From && Name == other.Name && Prefix == other.Prefix &&
           Suffix == other.Suffix && Tenths == other.Tenths;
  }
  friend bool operator==(const LoadoutTotal&, const LoadoutTotal&) = default;
};

// The base value lines in the order Attack, Magic, Hit Rate, Defense, Defense Rate; then the
// force-upgrade lines in the order of the option table; then the craft lines in the order of
// the craft table. Lines of the same text are one line.
std::vector<LoadoutTotal> LoadoutTotals(const GameDatabase& db, const Loadout& loadout);

}  // namespace velmora
