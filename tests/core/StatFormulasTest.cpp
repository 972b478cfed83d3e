/*
 * Tests the character formulas against the class and skill tables built in SetUp. LevelBaseValues
 * gives five base values from a class, a level and two ranks, and PointBudget gives the stat
 * points these allow. DerivedValues gives five derived figures from STR, INT and DEX, which Shown
 * truncates for display. Levels and ranks out of range read the nearest table row, and unknown
 * classes read an all-zero row. RecalculateCharacter applies all of this to a CharacterType: it
 * stores slot counts, clears skills past them and applies skill effects to the stats after the
 * derived values are taken.
 */
#include <gtest/gtest.h>

#include <array>

#include "character/StatFormulas.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

class StatFormulasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildCharacterClassTable(db);
    BuildSkillTable(db);
  }

  GameDatabase db;

  // Derived sets and primary values are indexed from 1, so both helpers copy entries 1 to 5 into
  // zero-based arrays that compare directly with the expected lists.
  static std::array<std::int64_t, 5> Shown(const DerivedSet& d) {
    std::array<std::int64_t, 5> shown{};
    for (std::size_t k = 1; k <= 5; ++k) shown[k - 1] = TruncateShown(d[k]);
    return shown;
  }
  static std::array<std::uint16_t, 5> Plain(const PrimaryValues& v) {
    return {v[1], v[2], v[3], v[4], v[5]};
  }
};

TEST_F(StatFormulasTest, EveryClassAtLevelOneWithNoviceRanks) {
  struct Case {
    std::uint8_t cls;
    std::array<std::uint16_t, 5> base;
    std::array<std::int64_t, 5> derived;
  };
  // In every class, base STR+INT+DEX equals the budget of 35 (24+3+8 for class 1), so no free
  // points remain at level 1.
  const Case cases[] = {
      {1, {24, 3, 8, 50, 20}, {11, 5, 4, 24, 13}}, {2, {16, 3, 16, 50, 20}, {11, 5, 5, 65, 38}},
      {3, {3, 26, 6, 40, 30}, {3, 9, 2, 22, 16}},  {4, {6, 17, 12, 40, 30}, {4, 7, 3, 30, 15}},
      {5, {15, 11, 9, 45, 25}, {6, 6, 6, 26, 13}}, {6, {12, 12, 11, 45, 25}, {6, 7, 4, 28, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cls));
    const PrimaryValues base = LevelBaseValues(db, c.cls, 1, 1, 1);
    EXPECT_EQ(Plain(base), c.base);
    EXPECT_EQ(PointBudget(db, c.cls, 1, 1, 1), 35);
    EXPECT_EQ(Shown(DerivedValues(db, c.cls, base[1], base[2], base[3])), c.derived);
  }
}

TEST_F(StatFormulasTest, WarriorAtLevel150WithBothRanksTranscender) {
  const PrimaryValues base = LevelBaseValues(db, 1, 150, 10, 10);
  EXPECT_EQ(Plain(base), (std::array<std::uint16_t, 5>{120, 99, 200, 1307, 979}));
  const std::uint16_t budget = PointBudget(db, 1, 150, 10, 10);
  EXPECT_EQ(budget, 1164);
  // Free points are the budget minus the three stats: 1164 − (120+99+200) = 745.
  EXPECT_EQ(budget - (base[1] + base[2] + base[3]), 745);
  EXPECT_EQ(Shown(DerivedValues(db, 1, base[1], base[2], base[3])),
            (std::array<std::int64_t, 5>{79, 62, 45, 437, 233}));
}

TEST_F(StatFormulasTest, GrowthIsTruncatedTowardZero) {
  const PrimaryValues base = LevelBaseValues(db, 5, 2, 1, 1);  // Force Shielder: 47.5 and 26.5
  EXPECT_EQ(base[4], 47);
  EXPECT_EQ(base[5], 26);
}

TEST_F(StatFormulasTest, RanksAddTheirBonusesFromRankOneUp) {
  const PrimaryValues novice = LevelBaseValues(db, 1, 1, 1, 1);
  const PrimaryValues sword = LevelBaseValues(db, 1, 1, 2, 1);
  const PrimaryValues magic = LevelBaseValues(db, 1, 1, 1, 2);
  // Going from rank 1 to rank 2 on the sword side adds 4 to STR and DEX, 20 HP and 10 MP. The
  // magic side adds 4 to INT and DEX, with the HP and MP gains swapped.
  const std::array<int, 5> swordGain = {4, 0, 4, 20, 10};
  const std::array<int, 5> magicGain = {0, 4, 4, 10, 20};
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(sword[i] - novice[i], swordGain[i - 1]) << i;
    EXPECT_EQ(magic[i] - novice[i], magicGain[i - 1]) << i;
  }
  // Sums over ranks 1..r of the STR row, the sword HP row and the sword MP row.
  const std::array<int, 10> stat = {0, 4, 10, 18, 28, 40, 54, 68, 82, 96};
  const std::array<int, 10> major = {0, 20, 50, 90, 140, 200, 270, 350, 440, 540};
  const std::array<int, 10> minor = {0, 10, 25, 45, 70, 100, 135, 175, 220, 270};
  // At each rank the budget gain is twice the STR gain, because a rank adds that amount to two
  // stats. Rank 3 gives 2×10=20, on either rank.
  const std::array<int, 10> budgetGain = {0, 8, 20, 36, 56, 80, 108, 136, 164, 192};
  for (std::uint8_t r = 1; r <= 10; ++r) {
    const PrimaryValues v = LevelBaseValues(db, 1, 1, r, 1);
    EXPECT_EQ(v[1], 24 + stat[r - 1]) << int{r};
    EXPECT_EQ(v[4], 50 + major[r - 1]) << int{r};
    EXPECT_EQ(v[5], 20 + minor[r - 1]) << int{r};
    EXPECT_EQ(PointBudget(db, 3, 1, r, 1), 35 + budgetGain[r - 1]) << int{r};
    EXPECT_EQ(PointBudget(db, 3, 1, 1, r), 35 + budgetGain[r - 1]) << int{r};
  }
  // Each level past the first adds 5 points, so nine levels give 45.
  EXPECT_EQ(PointBudget(db, 2, 10, 1, 1), 35 + 45);
}

TEST_F(StatFormulasTest, CoefficientsAreThe32BitFloats) {
  const CharacterClassType& warrior = db.CharacterClasses[1];
  // The expected values are the exact doubles of 32-bit floats, so a coefficient kept as the
  // double 0.143 would fail here.
  EXPECT_EQ(static_cast<double>(warrior.Coef[1][3]), 0.14300000667572021);
  EXPECT_EQ(static_cast<double>(warrior.Coef[1][1]), 0.30000001192092896);
  EXPECT_EQ(static_cast<double>(db.CharacterClasses[2].Coef[1][3]), 0.16699999570846558);
}

TEST_F(StatFormulasTest, DerivedValuesRoundTo32BitsAfterEveryStep) {
  const DerivedSet d = DerivedValues(db, 1, 851, 19, 72);
  EXPECT_EQ(Shown(d), (std::array<std::int64_t, 5>{272, 98, 131, 474, 244}));
  // Without the rounding after each step the Magic sum reaches 99.
  const CharacterClassType& warrior = db.CharacterClasses[1];
  // The reference sum uses the same float coefficients widened to double, so it differs from
  // DerivedValues only in the rounding between steps.
  const double exact = 1 + 851 * static_cast<double>(warrior.Coef[1][2]) +
                       19 * static_cast<double>(warrior.Coef[2][2]) +
                       72 * static_cast<double>(warrior.Coef[3][2]);
  EXPECT_GE(exact, 99.0);
}

TEST_F(StatFormulasTest, SlotCounts) {
  EXPECT_EQ(SlotCountsFor(db, 10, 1)[1], 14);
  EXPECT_EQ(SlotCountsFor(db, 1, 4)[2], 8);
  // Here, swapping the two arguments gives the same third count, 6 both ways.
  EXPECT_EQ(SlotCountsFor(db, 6, 3)[3], 6);
  EXPECT_EQ(SlotCountsFor(db, 3, 6)[3], 6);
}

TEST_F(StatFormulasTest, OutOfRangeInputsReadTheNearestRowOrTheEmptyClass) {
  // Class outside the table: the empty row, all zero.
  for (std::uint8_t cls : {0, 7, 255}) {
    EXPECT_EQ(Shown(DerivedValues(db, cls, 500, 500, 500)), (std::array<std::int64_t, 5>{}));
    EXPECT_EQ(LevelBaseValues(db, cls, 1, 1, 1)[1], 0);
  }
  // Level clamps to 1..150 and both ranks to 1..10. Zero reads the first row; 255 and 11 read the
  // last.
  EXPECT_EQ(Plain(LevelBaseValues(db, 1, 0, 0, 0)), Plain(LevelBaseValues(db, 1, 1, 1, 1)));
  EXPECT_EQ(Plain(LevelBaseValues(db, 1, 255, 11, 255)),
            Plain(LevelBaseValues(db, 1, 150, 10, 10)));
  EXPECT_EQ(PointBudget(db, 1, 0, 0, 0), 35);
  // Inputs past the table give the top budget of 1164, the same as level 150 with both ranks at
  // 10.
  EXPECT_EQ(PointBudget(db, 1, 255, 255, 11), 1164);
  // A first argument of 0 and a second of 200 still give counts, read from the nearest rows.
  EXPECT_EQ(SlotCountsFor(db, 0, 200)[2], 18);
  EXPECT_EQ(SlotCountsFor(db, 0, 200)[3], 10);
}

TEST_F(StatFormulasTest, RecalculateStoresSlotCountsAndEmptiesSlotsBeyondThem) {
  CharacterType c = DefaultCharacter();
  c.STR = 24;
  c.INT = 3;
  c.DEX = 8;
  c.SwordRank = 2;  // 4 sword slots
  c.SkillNo[1][4] = 9;
  c.SkillNo[1][5] = 9;
  c.SkillLevel[1][5] = 3;
  c.SkillNo[3][2] = 9;  // beyond the one upgrade slot of rank 2
  // Sword rank 2 gives slot counts of 4, 4 and 2. In group 1, entries past the fourth are cleared
  // along with their levels. In group 3, index 2 lies within its count of 2, so it stays.
  const CharacterFigures figures = RecalculateCharacter(db, c);
  EXPECT_EQ(c.SlotCount[1], 4);
  EXPECT_EQ(c.SlotCount[2], 4);
  EXPECT_EQ(c.SlotCount[3], 2);
  EXPECT_EQ(c.SkillNo[1][4], 9);
  EXPECT_EQ(c.SkillNo[1][5], 0);
  EXPECT_EQ(c.SkillLevel[1][5], 0);
  EXPECT_EQ(c.SkillNo[3][2], 9);
  // Skill 9 is outside the skill table and the placeholder has no effect.
  EXPECT_EQ(figures.Shown, (OneBased<std::int64_t, 5>{{11, 5, 4, 24, 13}}));
}

TEST_F(StatFormulasTest, SkillEffectsChangeDerivedValuesAndStats) {
  SkillType& skill = db.Skills.Row(1);
  skill.EffectKind[1] = 2;  // Magic
  skill.EffectBase[1] = 10;
  skill.EffectPerLevel[1] = 3;
  skill.EffectKind[2] = 6;  // STR
  skill.EffectBase[2] = 1;
  skill.EffectPerLevel[2] = 2;
  skill.EffectKind[3] = 7;  // INT
  skill.EffectBase[3] = 65535;
  skill.EffectKind[4] = 9;  // unknown: nothing
  skill.EffectBase[4] = 100;
  CharacterType c = DefaultCharacter();
  c.STR = 24;
  c.INT = 3;
  c.DEX = 8;
  c.SkillNo[2][1] = 1;
  c.SkillLevel[2][1] = 4;
  // At skill level 4, Magic gains 10 + 3×4 = 22, STR gains 1 + 2×4 = 9 and INT has 65535 added.
  // Effect kind 9 changes nothing.
  const CharacterFigures figures = RecalculateCharacter(db, c);
  // Derived values come from the stats before the effects change them.
  EXPECT_EQ(figures.Shown, (OneBased<std::int64_t, 5>{{11, 5 + 10 + 12, 4, 24, 13}}));
  EXPECT_EQ(c.STR, 24 + 1 + 8);
  EXPECT_EQ(c.INT, 2);  // 16-bit sum wraps as stored
}

}  // namespace
}  // namespace velmora
