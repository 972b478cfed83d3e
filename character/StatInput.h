#pragma once

#include <cstdint>

#include "character/CharacterRecord.h"

namespace velmora {

struct GameDatabase;

inline constexpr int kMaxStatInput = 9999;

struct StatInputResult {
  std::uint16_t STR = 0;
  std::uint16_t INT = 0;
  std::uint16_t DEX = 0;
  std::uint16_t FreePoints = 0;
  bool RewriteSpinEdits = false;  // the typed values were cut back to the budget
};

// The arithmetic of the stat handler: keeps STR + INT + DEX within the point budget of the
// class, level and ranks. An excess is taken back in shares of the class's base values
// first, then from DEX, then from STR and INT, none below 0. Typed values are taken as the
// nearest of 0..9999.
StatInputResult BalanceStats(const GameDatabase& db, std::uint8_t cls, std::uint8_t level,
                             std::uint8_t swordRank, std::uint8_t magicRank, int str, int intl,
                             int dex);

// The stat handler on the current character: stores the level, the balanced stats and the
// free points. Returns whether the spin edits must show the new stats.
bool ApplyStatInput(const GameDatabase& db, CharacterType& c, int level, int str, int intl,
                    int dex);

// The reset: stores the level, the base values of class, level and ranks, and the free
// points that the levels bring.
void ResetCharacter(const GameDatabase& db, CharacterType& c, int level);

}  // namespace velmora
