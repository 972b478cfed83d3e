#pragma once

#include <cstdint>

#include "character/CharacterRecord.h"
#include "gamedb/OneBased.h"

namespace velmora {

struct GameDatabase;

// STR, INT, DEX, HP, MP.
using PrimaryValues = OneBased<std::uint16_t, 5>;
// Attack, Magic, Defense, Hit Rate, Defense Rate.
using DerivedSet = OneBased<float, 5>;
// Sword, magic, upgrade.
using SlotCounts = OneBased<std::uint8_t, kSkillGroups>;

// The formulas read the class table, the rank record and the skill table of `db`. An unknown
// class reads the empty row (all zero); ranks are taken as the nearest of 1..10 and the level
// as the nearest of 1..150, so values from a damaged file never reach outside a table.

// Primary values of a fresh character of that class, level and ranks.
PrimaryValues LevelBaseValues(const GameDatabase& db, std::uint8_t cls, std::uint8_t level,
                              std::uint8_t swordRank, std::uint8_t magicRank);

// The free points each level above the first brings.
inline constexpr int kPointsPerLevel = 5;

// The free points the levels up to `level` bring.
constexpr int LevelPoints(int level) { return kPointsPerLevel * (level - 1); }

// What STR + INT + DEX may reach.
std::uint16_t PointBudget(const GameDatabase& db, std::uint8_t cls, std::uint8_t level,
                          std::uint8_t swordRank, std::uint8_t magicRank);

// Each value is accumulated in 32-bit floats, rounded after every step; the page shows it
// truncated toward zero.
DerivedSet DerivedValues(const GameDatabase& db, std::uint8_t cls, std::uint16_t str,
                         std::uint16_t intl, std::uint16_t dex);

SlotCounts SlotCountsFor(const GameDatabase& db, std::uint8_t swordRank, std::uint8_t magicRank);

// The skills in c's slots change the derived values or c's STR and INT.
void ApplySkillEffects(const GameDatabase& db, CharacterType& c, DerivedSet& derived);

// What ShowCharacter puts on the page besides the stored fields.
struct CharacterFigures {
  DerivedSet Derived;
  OneBased<std::int64_t, 5> Shown;  // Derived truncated toward zero
};

// The model half of ShowCharacter: stores the slot counts, empties the slots beyond them,
// computes the derived values and applies the skill effects.
CharacterFigures RecalculateCharacter(const GameDatabase& db, CharacterType& c);

// Display form of a derived value.
std::int64_t TruncateShown(float value);

}  // namespace velmora
