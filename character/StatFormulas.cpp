/*
 * Computes a character's numbers from the class table, the rank record and the skill table of the
 * game database. Primary values come from class base and growth by level plus the bonuses of every
 * rank up to the current one. The point budget adds the level points to the fresh STR, INT and
 * DEX. Derived values come from per-class coefficients in float arithmetic. RecalculateCharacter
 * stores the slot counts, empties the slots beyond them, computes the derived values from STR, INT
 * and DEX, and only then applies the skills. So STR and INT raised by skills land in the character
 * but do not feed the derived values of that same pass.
 */
#include "character/StatFormulas.h"

#include <algorithm>
#include <cmath>

#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// Effect kinds 6 and 7 raise STR and INT; kinds 1 to 5 add to the derived value of that index; any
// other kind is skipped.
constexpr std::uint8_t kSkillKindStr = 6;
constexpr std::uint8_t kSkillKindInt = 7;

// (level - 1) x Growth + Base of one primary value, truncated toward zero.
std::uint16_t GrownValue(const CharacterClassType& row, std::size_t value, std::uint8_t level) {
  // Level 1 gives the base alone; for example, base 10, growth 2.5 and level 5 give 4 × 2.5 + 10 =
  // 20.
  const double grown = (level - 1) * static_cast<double>(row.Growth[value]) + row.Base[value];
  // Truncated, then clamped into 0..65535, so a negative growth result becomes 0 rather than
  // wrapping.
  return static_cast<std::uint16_t>(std::clamp(std::trunc(grown), 0.0, 65535.0));
}

// What ranks 1..rank of one bonus row add together.
std::uint16_t RankSum(const OneBased<std::uint8_t, kMaxRank>& bonus, std::uint8_t rank) {
  std::uint16_t sum = 0;
  // The cast wraps the running sum modulo 65536; a rank of 0 adds nothing.
  for (std::size_t k = 1; k <= rank; ++k) sum = static_cast<std::uint16_t>(sum + bonus[k]);
  return sum;
}

}  // namespace

PrimaryValues LevelBaseValues(const GameDatabase& db, std::uint8_t cls, std::uint8_t level,
                              std::uint8_t swordRank, std::uint8_t magicRank) {
  const CharacterClassType& row = db.CharacterClasses[cls];
  const RankUpType& rank = db.RankUp;
  // Clamped before use, so the level and rank indices inside GrownValue and RankSum stay within
  // their tables.
  level = ClampToRange(level, kMaxLevel);
  swordRank = ClampToRange(swordRank, kMaxRank);
  magicRank = ClampToRange(magicRank, kMaxRank);
  PrimaryValues values;
  // Indices 1 to 5 are STR, INT, DEX, HP and MP; the uint16 cast wraps their sum.
  for (std::size_t i = 1; i <= 5; ++i) {
    values[i] = static_cast<std::uint16_t>(GrownValue(row, i, level) +
                                           RankSum(rank.SwordBonus[i], swordRank) +
                                           RankSum(rank.MagicBonus[i], magicRank));
  }
  return values;
}

std::uint16_t PointBudget(const GameDatabase& db, std::uint8_t cls, std::uint8_t level,
                          std::uint8_t swordRank, std::uint8_t magicRank) {
  // The free points of the levels plus the STR, INT and DEX a fresh character has.
  const PrimaryValues base = LevelBaseValues(db, cls, level, swordRank, magicRank);
  // For example, if level 3 gives base values 10, 8 and 6, the budget is 5 × 2 + 24 = 34.
  return static_cast<std::uint16_t>(LevelPoints(ClampToRange(level, kMaxLevel)) + base[1] +
                                    base[2] + base[3]);
}

DerivedSet DerivedValues(const GameDatabase& db, std::uint8_t cls, std::uint16_t str,
                         std::uint16_t intl, std::uint16_t dex) {
  const CharacterClassType& row = db.CharacterClasses[cls];
  // A plain array, hence s - 1, while Coef is one-based.
  const std::uint16_t stats[3] = {str, intl, dex};
  DerivedSet derived;
  for (std::size_t k = 1; k <= 5; ++k) {
    // Starts from the class's base value; STR, INT and DEX are then added in that order, and the
    // order matters because every step rounds to float.
    float d = row.BaseDerived[k];
    for (std::size_t s = 1; s <= 3; ++s) {
      // Product and sum in double, then back to float: the 32-bit rounding of every step is
      // part of the result (a Warrior with 851/19/72 has Magic 98, not 99).
      const double product = static_cast<double>(stats[s - 1]) * row.Coef[s][k];
      d = static_cast<float>(product + static_cast<double>(d));
    }
    derived[k] = d;
  }
  return derived;
}

SlotCounts SlotCountsFor(const GameDatabase& db, std::uint8_t swordRank, std::uint8_t magicRank) {
  swordRank = ClampToRange(swordRank, kMaxRank);
  magicRank = ClampToRange(magicRank, kMaxRank);
  SlotCounts counts;
  // Sword slots come from row 1 of RankSlots at the sword rank, and magic slots from row 2 at the
  // magic rank.
  counts[1] = db.RankUp.RankSlots[1][swordRank];
  counts[2] = db.RankUp.RankSlots[2][magicRank];
  // The upgrade group has as many slots as the higher of the two ranks.
  counts[3] = std::max(swordRank, magicRank);
  return counts;
}

void ApplySkillEffects(const GameDatabase& db, CharacterType& c, DerivedSet& derived) {
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    for (std::size_t j = 1; j <= kSkillSlots; ++j) {
      const std::uint8_t skillNo = c.SkillNo[g][j];
      // Skill number 0 marks an empty slot.
      if (skillNo == 0) continue;
      const SkillType& skill = db.Skills[skillNo];
      const unsigned level = c.SkillLevel[g][j];
      for (std::size_t e = 1; e <= 5; ++e) {
        const std::uint8_t kind = skill.EffectKind[e];
        // Scales with the slot's skill level; a level of 0 leaves only the base effect.
        const unsigned perLevel = skill.EffectPerLevel[e] * level;
        if (kind >= 1 && kind <= 5) {
          // Sums in double and rounds to float once, as DerivedValues does.
          derived[kind] = static_cast<float>(
              (skill.EffectBase[e] + static_cast<double>(derived[kind])) + perLevel);
        } else if (kind == kSkillKindStr || kind == kSkillKindInt) {
          std::uint16_t& stat = kind == kSkillKindStr ? c.STR : c.INT;
          // Written straight into the character; the uint16 cast wraps an overflow.
          stat = static_cast<std::uint16_t>(stat + skill.EffectBase[e] + perLevel);
        }
      }
    }
  }
}

CharacterFigures RecalculateCharacter(const GameDatabase& db, CharacterType& c) {
  c.SlotCount = SlotCountsFor(db, c.SwordRank, c.MagicRank);
  for (std::size_t g = 1; g <= kSkillGroups; ++g) {
    // Starts just past the slot count, so a count of kSkillSlots or more clears nothing.
    for (std::size_t j = c.SlotCount[g] + 1u; j <= kSkillSlots; ++j) {
      c.SkillNo[g][j] = 0;
      c.SkillLevel[g][j] = 0;
    }
  }
  CharacterFigures figures;
  figures.Derived = DerivedValues(db, c.ShownClass(), c.STR, c.INT, c.DEX);
  ApplySkillEffects(db, c, figures.Derived);
  for (std::size_t k = 1; k <= 5; ++k) figures.Shown[k] = TruncateShown(figures.Derived[k]);
  return figures;
}

std::int64_t TruncateShown(float value) {
  // NaN and infinity show as 0; the clamp keeps the conversion to int64 defined.
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::trunc(static_cast<double>(value)), -1e15, 1e15));
}

}  // namespace velmora
