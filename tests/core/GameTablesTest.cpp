/*
 * Checks the game tables built into one file-level GameDatabase. The upgrade fixture fills the
 * force-upgrade, craft-upgrade and skill tables before each test and releases them after it. The
 * class test builds the class table itself and releases it at its end. Rows run from 1 to
 * HighSlot, and row 0 is checked as the empty slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

// The two references are bound when the fixture is made, before SetUp fills the tables. This works
// because they name the global's members rather than copies.
class UpgradeTables : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildForceUpgradeTable(tables);
    BuildCraftUpgradeTable(tables);
    BuildSkillTable(tables);
  }
  // Releasing after each test leaves the global empty for the class test below, which then builds
  // only what it needs.
  void TearDown() override { ReleaseTables(tables); }
  const Table<ForceUpgradeType>& options = tables.ForceUpgrades;
  const Table<CraftUpgradeType>& crafts = tables.CraftUpgrades;
};

TEST_F(UpgradeTables, SlotCountsAndEmptySlotZero) {
  EXPECT_EQ(options.HighSlot(), 34u);
  EXPECT_EQ(crafts.HighSlot(), 14u);
  EXPECT_EQ(tables.Skills.HighSlot(), 1u);
  EXPECT_TRUE(options[0].Name.empty() && options[0].Button == 0 && options[0].Parts.empty());
  EXPECT_TRUE(crafts[0].Name.empty() && crafts[0].Lines == 0);
  EXPECT_EQ(tables.Skills[1].Name, "Example");
  EXPECT_EQ(tables.Skills[1].Picture, "skill000");
  EXPECT_EQ(tables.Skills[1].Classes, std::string("\1\2\3\4\5\6"));
}

TEST_F(UpgradeTables, EveryButtonHasAnOptionAndSharedButtonsSplitTheParts) {
  // Buttons 1 to 27 each need at least one option row. Where rows share a button, each part number
  // 1 to 7 may be claimed by at most one of them.
  for (int b = 1; b <= 27; ++b) {
    std::vector<std::size_t> rows;
    for (std::size_t r = 1; r <= options.HighSlot(); ++r)
      if (options[r].Button == b) rows.push_back(r);
    ASSERT_FALSE(rows.empty()) << "button " << b;
    for (int part = 1; part <= 7; ++part) {
      int takers = 0;
      for (std::size_t r : rows) takers += CodeTextHas(options[r].Parts, part);
      EXPECT_LE(takers, 1) << "button " << b << " part " << part;
    }
  }
}

TEST_F(UpgradeTables, OptionRowsAsTheGameDefinesThem) {
  for (std::size_t r = 1; r <= options.HighSlot(); ++r) {
    // Rows 1 to 12 are group 1 and rows 13 to 34 group 2. A catalyst text holds at most one code,
    // and the extended value is never below the plain one.
    EXPECT_EQ(options[r].Group, r <= 12 ? 1 : 2) << r;
    EXPECT_LE(options[r].Catalyst.size(), 1u) << r;
    EXPECT_GE(options[r].ExtendedValue, options[r].Value) << r;
  }
  EXPECT_EQ(options[2].Catalyst, std::string(1, '\0'));  // matches no item
  EXPECT_EQ(options[1].Catalyst, std::string(1, '\3'));
  EXPECT_TRUE(options[8].Catalyst.empty());
  EXPECT_EQ(options[8].Value, 100);
  EXPECT_EQ(options[8].Parts, std::string(1, '\5'));
  EXPECT_EQ(options[32].Tenths, 1);
  EXPECT_EQ(options[30].Suffix, " per skill");
  EXPECT_EQ(options[22].Prefix, "");
}

TEST_F(UpgradeTables, CraftBonusesOfferedPerKind) {
  const std::vector<std::vector<std::size_t>> expected = {
      {2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}, {1, 3, 5, 7, 9, 11, 12, 13, 14}};
  // Kinds 1 and 2 get the even rows 2 to 10, kinds 3 to 6 the odd rows 1 to 9, and kinds 7 to 9
  // those odd rows plus 11 to 14.
  for (int kind = 1; kind <= 9; ++kind) {
    std::vector<std::size_t> rows;
    for (std::size_t r = 1; r <= crafts.HighSlot(); ++r)
      if (CodeTextHas(crafts[r].Kinds, kind)) rows.push_back(r);
    EXPECT_EQ(rows, expected[kind <= 2 ? 0 : kind <= 6 ? 1 : 2]) << "kind " << kind;
  }
  for (std::size_t r = 1; r <= crafts.HighSlot(); ++r) {
    const CraftUpgradeType& c = crafts[r];
    ASSERT_GE(c.Lines, 1);
    ASSERT_LE(c.Lines, 4);
    for (int line = 1; line <= 4; ++line) {
      EXPECT_EQ(c.LinePrefix[line].empty(), line > c.Lines) << r << "/" << line;
      EXPECT_EQ(c.LineValue[line][1] == 0, line > c.Lines) << r << "/" << line;
    }
  }
  EXPECT_EQ(crafts[5].LineTenths[2], 1);
  EXPECT_EQ(crafts[14].LineSuffix[3], "% of the total damage");
  EXPECT_EQ(crafts[13].LinePrefix[3], "Free Rate +");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Shares the global without the fixture. It reads RankUp after this build alone, so it expects
// that build to fill the rank table as well.
TEST(CharacterTables, ClassesRanksAndTheEmptySlot) {
  BuildCharacterClassTable(tables);
  const Table<CharacterClassType>& classes = tables.CharacterClasses;
  EXPECT_EQ(classes.HighSlot(), 6u);
  EXPECT_EQ(classes[0], CharacterClassType{});
  const char* const names[] = {"Warrior",      "Blader",         "Wizard",
                               "Force Archer", "Force Shielder", "Force Blader"};
  for (std::size_t row = 1; row <= classes.HighSlot(); ++row) {
    const CharacterClassType& c = classes[row];
    EXPECT_EQ(c.Name, names[row - 1]);
    EXPECT_EQ(c.Base[1] + c.Base[2] + c.Base[3], 35) << c.Name;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(c.Growth[i], 0.0f) << c.Name;
    for (int k = 3; k <= 5; ++k) EXPECT_EQ(c.BaseDerived[k], 0) << c.Name;
  }
  const RankUpType& rank = tables.RankUp;
  EXPECT_EQ(rank.RankName[1], "Novice");
  EXPECT_EQ(rank.RankName[10], "Transcender");
  int sum = 0;
  for (int r = 1; r <= 10; ++r) sum += rank.ExtraValues[r] + rank.ExtraValues[r + 10];
  // The total, 59, is nine values of 1, three each of 2, 3 and 5, and two of 10.
  EXPECT_EQ(sum, 1 * 9 + 2 * 3 + 3 * 3 + 5 * 3 + 10 * 2);
  // Rank bonuses summed up to each rank, as the point budget uses them.
  const int statSums[] = {0, 4, 10, 18, 28, 40, 54, 68, 82, 96};
  // The running sums mean SwordBonus[1][1] is 0, rank 2 adds 4, rank 3 adds 6, and ranks 7 to 10
  // each add 14.
  for (int r = 1, running = 0; r <= 10; ++r) {
    running += rank.SwordBonus[1][r];
    EXPECT_EQ(running, statSums[r - 1]) << r;
  }
  ReleaseTables(tables);
  EXPECT_EQ(tables.CharacterClasses.SlotCount(), 0u);
  EXPECT_EQ(tables.RankUp.RankName[1], "");
}

}  // namespace
}  // namespace velmora
