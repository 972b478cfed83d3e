#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "equipment/CraftRandom.h"
#include "equipment/UpgradeState.h"

namespace velmora {

struct GameDatabase;

inline constexpr int kForceButtons = 27;

// Whether force-upgrade button `button` offers an option for items of part code `part`.
bool OptionAvailable(const GameDatabase& db, int button, int part);

// The option a button adds to an item of part code `part`: the last matching row, 0 = none.
std::size_t FindForceOption(const GameDatabase& db, int button, int part);

// Hint of a force-upgrade button from the first option row it offers, the amount shown as
// "?" ("HP +?"); empty when no row names the button.
std::string ForceButtonHint(const GameDatabase& db, int button);

// Names of the catalyst items of an option for an item of grade `grade`, in row order.
std::vector<std::string> Catalysts(const GameDatabase& db, std::size_t option, int grade);

// Whether core 0 to 4 (core 0 sets the baseline) and extender 1 to 3 can act on an item of
// grade `grade`.
bool CoreSuits(int core, int grade);
bool ExtenderSuits(int extender, int grade);

// The rules of the upgrade controls. Each returns whether the state changed and the card is
// to be redrawn; the caller checks that an item is viewed.

// Core 0 sets the baseline level; cores 1 to 4 (Low, Medium, High, Highest) raise the level by
// one on the grades they suit, wrapping from +7 to the baseline.
bool ApplyCore(UpgradeState& state, int grade, int core);
// Empties every slot and sets the slot count 0 to 2.
void SetSlotCount(UpgradeState& state, int count);
// Extender 1 to 3 (Low, Medium, High) adds an extended slot on the grades it suits.
bool ApplySlotExtender(UpgradeState& state, int grade, int extender);
// Puts the option of a button into the first free slot, with the moves of extended slots.
bool AddForceOption(const GameDatabase& db, UpgradeState& state, int part, int button);
// Applies the craft bonus at index `selected` of the bonuses that suit `kind` (the order of the
// craft combo) at craft level 1 to 4, with a random line from `random`.
bool ApplyCraft(const GameDatabase& db, UpgradeState& state, int kind, int craftLevel, int selected,
                CraftRandom& random);
// Removes the craft bonus, keeping the steps made above its baseline.
void RemoveCraft(UpgradeState& state);

// The craft bonuses that suit a kind, in row order: the entries of the craft combo.
std::vector<std::string> CraftNames(const GameDatabase& db, int kind);

}  // namespace velmora
