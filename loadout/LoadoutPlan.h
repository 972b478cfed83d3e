#pragma once

#include <cstdint>
#include <vector>

#include "character/CharacterRecord.h"
#include "gamedb/OneBased.h"
#include "loadout/Loadout.h"

namespace velmora {

struct GameDatabase;

// One slot judged for a character class: whether the class may use its item and what the item
// needs at its upgrade (the numbers of its card).
struct SlotNeeds {
  std::uint16_t Item = 0;  // 0: the slot is empty
  bool ForClass = false;
  OneBased<std::uint16_t, 3> Req{};  // STR, INT, DEX; all 0 when not for the class
  std::uint16_t MinLevel = 0;
  friend bool operator==(const SlotNeeds&, const SlotNeeds&) = default;
};

// What the loadout asks of a character of one class: each slot, and over the items the class
// may use, the highest requirement of each stat and the highest item level.
struct LoadoutNeeds {
  OneBased<SlotNeeds, kLoadoutParts> Slots{};
  OneBased<std::uint16_t, 3> Req{};
  std::uint16_t MinLevel = 0;
  std::vector<int> NotForClass;  // parts whose item the class cannot use
  bool AnyItem = false;          // an item the class may use
  friend bool operator==(const LoadoutNeeds&, const LoadoutNeeds&) = default;
};

LoadoutNeeds NeedsOf(const GameDatabase& db, const Loadout& loadout, std::uint8_t characterClass);

// Where the points go: the lowest level from which a character of the class and ranks can wear
// every item its class may use, and the stats at that level.
struct StatPlan {
  enum class Outcome {
    Nothing,       // no item the class may use
    Ready,         // Level and Stats hold the plan
    TooFewPoints,  // no level up to the highest has the points; MissingPoints says how many
    LevelTooHigh   // an item asks for a level above the highest
  };
  Outcome What = Outcome::Nothing;
  int Level = 0;
  OneBased<std::uint16_t, 3> Stats{};  // STR, INT, DEX
  int FreePoints = 0;
  // Points the stats need beyond what the highest level brings.
  long long MissingPoints = 0;
  friend bool operator==(const StatPlan&, const StatPlan&) = default;
};

// Counts what the reset gives at a level (the class's base values with the rank bonuses) and
// the free points of each level above 1; never below the highest item level. A level counts
// only when the stat handler would keep the plan as it is: within its 16-bit point budget and
// each stat within what the stat fields take.
StatPlan PlanStats(const GameDatabase& db, const LoadoutNeeds& needs, std::uint8_t characterClass,
                   std::uint8_t swordRank, std::uint8_t magicRank);

// The plan at one level, as PlanStats counts a level: Ready, TooFewPoints (MissingPoints), or
// LevelTooHigh for a level below the items' or outside 1..kMaxLevel.
StatPlan PlanAtLevel(const GameDatabase& db, const LoadoutNeeds& needs, std::uint8_t characterClass,
                     std::uint8_t swordRank, std::uint8_t magicRank, int level);

// The character's STR, INT or DEX (1, 2, 3).
inline std::uint16_t StatOf(const CharacterType& c, int stat) {
  return stat == 1 ? c.STR : stat == 2 ? c.INT : c.DEX;
}

}  // namespace velmora
