#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "character/CharacterRecord.h"
#include "gamedb/OneBased.h"
#include "gamedb/Phrase.h"
#include "loadout/Loadout.h"
#include "loadout/LoadoutPlan.h"

namespace velmora {

struct GameDatabase;

// One line of the set's totals that a swap changes.
struct TotalChange {
  enum class Kind { Better, Worse };
  Kind What = Kind::Better;
  Phrase Text;  // "Attack: 93+16 → Attack: 120", "нет → +5 Magic", "Defense: 40 → нет"
  friend bool operator==(const TotalChange&, const TotalChange&) = default;
};

// What putting an item into a set would change, for the current character's class and ranks:
// the needs, the lowest level that wears the set, and the totals line by line.
struct SwapChange {
  int Part = 0;
  OneBased<std::uint16_t, 3> NeedsBefore{}, NeedsAfter{};
  StatPlan PlanBefore, PlanAfter;
  std::vector<TotalChange> Totals;
  friend bool operator==(const SwapChange&, const SwapChange&) = default;
};

// The items of a loadout that a class may use; the others' slots emptied.
Loadout UsableBy(const LoadoutNeeds& needs, const Loadout& loadout);

// Nothing when the item has no part, its part of the set is empty, or the set holds that very
// item already: then there is nothing to weigh it against.
std::optional<SwapChange> WhatASwapChanges(const GameDatabase& db, const Loadout& set,
                                           const SharedItem& item, const CharacterType& c);

// "STR 312 → 340, с уровня 68 → 74": the needs that change and the lowest level when it
// changes; "нужды комплекта те же" when none does.
Phrase SwapNeedsText(const SwapChange& change);

}  // namespace velmora
