/*
 * Turns typed level and stat values into stored ones without letting STR, INT and DEX exceed the
 * point budget. BalanceStats clamps the input, compares its sum with PointBudget, and either
 * returns the leftover as free points or takes the excess back. ApplyStatInput and ResetCharacter
 * both clamp and store the level first, so the budget and base values they use belong to the level
 * the character keeps.
 */
#include "character/StatInput.h"

#include <algorithm>

#include "character/StatFormulas.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

std::uint8_t LevelOf(int level) {
  return static_cast<std::uint8_t>(std::clamp(level, 1, static_cast<int>(kMaxLevel)));
}

// Takes up to `amount` from `stat`, never below 0; returns what was taken.
int TakeFrom(int& stat, int amount) {
  // The amount is never negative here, so a stat already at 0 gives nothing.
  const int taken = std::min(stat, amount);
  stat -= taken;
  return taken;
}

}  // namespace

StatInputResult BalanceStats(const GameDatabase& db, std::uint8_t cls, std::uint8_t level,
                             std::uint8_t swordRank, std::uint8_t magicRank, int str, int intl,
                             int dex) {
  int s = std::clamp(str, 0, kMaxStatInput);
  int i = std::clamp(intl, 0, kMaxStatInput);
  int d = std::clamp(dex, 0, kMaxStatInput);
  const int budget = PointBudget(db, cls, level, swordRank, magicRank);
  StatInputResult result;
  // Excess example: budget 34, typed 20/10/10 and class bases 10/8/6: STR gives 10 × 6 / 24 = 2,
  // INT gives 8 × 4 / 24 = 1 from what is left, and DEX gives the last 3, leaving 18/9/7.
  if (s + i + d <= budget) {
    result.FreePoints = static_cast<std::uint16_t>(budget - (s + i + d));
  } else {
    const CharacterClassType& row = db.CharacterClasses[cls];
    const int baseSum = row.Base[1] + row.Base[2] + row.Base[3];
    int excess = s + i + d - budget;
    // STR and INT give back their share of the excess, unless the share exceeds the stat.
    for (auto [stat, base] : {std::pair<int*, int>{&s, row.Base[1]}, {&i, row.Base[2]}}) {
      // Integer division rounds each share down; a class whose bases sum to 0 gives no shares, so
      // the whole excess falls through to DEX.
      int share = baseSum > 0 ? base * excess / baseSum : 0;
      // A share larger than the stat is not taken at all, so it stays part of the excess for the
      // steps below.
      if (share > *stat) share = 0;
      *stat -= share;
      excess -= share;
    }
    if (excess <= d) {
      d -= excess;
    } else {
      excess -= d;
      d = 0;
      if (excess <= s) {
        s -= excess;
      } else if (excess <= i) {
        i -= excess;
      } else {
        // More than either holds: empty STR first, then INT, rather than wrap INT below 0.
        excess -= TakeFrom(s, excess);
        TakeFrom(i, excess);
      }
    }
    // Set whenever anything was taken back, even when the typed values were merely clamped.
    result.RewriteSpinEdits = true;
  }
  result.STR = static_cast<std::uint16_t>(s);
  result.INT = static_cast<std::uint16_t>(i);
  result.DEX = static_cast<std::uint16_t>(d);
  return result;
}

bool ApplyStatInput(const GameDatabase& db, CharacterType& c, int level, int str, int intl,
                    int dex) {
  // Stored first because the budget below is computed from c.Level.
  c.Level = LevelOf(level);
  const StatInputResult result =
      BalanceStats(db, c.ShownClass(), c.Level, c.SwordRank, c.MagicRank, str, intl, dex);
  c.STR = result.STR;
  c.INT = result.INT;
  c.DEX = result.DEX;
  c.FreePoints = result.FreePoints;
  return result.RewriteSpinEdits;
}

void ResetCharacter(const GameDatabase& db, CharacterType& c, int level) {
  c.Level = LevelOf(level);
  const PrimaryValues values =
      LevelBaseValues(db, c.ShownClass(), c.Level, c.SwordRank, c.MagicRank);
  c.STR = values[1];
  c.INT = values[2];
  c.DEX = values[3];
  c.HP = values[4];
  c.MP = values[5];
  // Matches the budget: the base values fill STR, INT and DEX, and the level points remain free.
  c.FreePoints = static_cast<std::uint16_t>(LevelPoints(c.Level));
}

}  // namespace velmora
