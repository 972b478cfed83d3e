/*
 * Checks every row of the force-upgrade and craft-upgrade tables field by field against literal
 * expectations. The fixture builds both tables into one shared GameDatabase before each test and
 * releases them after it. Rows are read by index from 1 up to HighSlot, which must equal the
 * number of expected cases. Text fields that hold codes are compared with strings built one
 * character per code.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

// Codes stored as text, one character per code.
std::string Codes(std::initializer_list<int> codes) {
  // Codes({2, 4}) yields a two-character string whose characters have the values 2 and 4. An empty
  // list yields an empty string, which is what a row with no codes is expected to hold.
  std::string text;
  for (int code : codes) text += static_cast<char>(code);
  return text;
}

// Each test runs against the global tables, so both builds in SetUp are paired with the release in
// TearDown.
class UpgradeTableRows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The force table is built first, then the craft table. Both go into the same global object.
    BuildForceUpgradeTable(tables);
    BuildCraftUpgradeTable(tables);
  }
  // The global outlives every test, so releasing here keeps one test's tables from reaching the
  // next one.
  void TearDown() override { ReleaseTables(tables); }
};

// One expected force-upgrade row. The row field is the index it is read from, and the remaining
// fields mirror the row's own fields.
struct ForceRowCase {
  std::size_t row;
  const char* name;
  const char* prefix;
  const char* suffix;
  std::uint8_t tenths, value, extendedValue;
  std::uint16_t maxValue;
  int catalyst;  // part code held as the catalyst; -1 = empty text
  std::uint8_t group, button;
  // The codes listed here are compared in order as one string. The same codes in a different order
  // would fail.
  std::initializer_list<int> parts;
};

// Cases are listed in row order 1 to 34. Adding a row to the table means adding a case here, or
// the count check fails.
const ForceRowCase kForceRows[] = {
    {1, "HP", "+", "", 0, 50, 80, 180, 3, 1, 1, {2, 4}},
    {2, "MP", "+", "", 0, 50, 80, 180, 0, 1, 2, {1, 2, 3, 4}},
    {3, "Attack", "+", "", 0, 4, 10, 0, 6, 1, 3, {1, 6, 7}},
    {4, "Attack", "+", "", 0, 8, 20, 0, 6, 1, 4, {5}},
    {5, "Magic", "+", "", 0, 4, 10, 0, 7, 1, 5, {6, 7}},
    {6, "Magic", "+", "", 0, 8, 20, 0, 7, 1, 6, {5}},
    {7, "Hit Rate", "+", "", 0, 50, 80, 0, 1, 1, 7, {1, 6, 7}},
    {8, "Hit Rate", "+", "", 0, 100, 200, 0, -1, 1, 7, {5}},
    {9, "Defense", "+", "", 0, 2, 4, 0, 4, 1, 8, {1, 2, 3, 4}},
    {10, "Defense Rate", "+", "", 0, 20, 40, 0, 2, 1, 9, {1, 2, 3, 4}},
    {11, "Critical Dmg. inc.", "+", "%", 0, 5, 7, 15, 5, 1, 10, {3, 6, 7}},
    {12, "Critical Dmg. inc.", "+", "%", 0, 10, 15, 30, 5, 1, 10, {5}},
    {13, "Critical Rate Inc.", "+", "%", 0, 5, 7, 15, -1, 2, 11, {3, 6, 7}},
    {14, "Critical Rate Inc.", "+", "%", 0, 10, 15, 30, -1, 2, 11, {5}},
    {15, "Max. Crit. Rate", "+", "%", 0, 2, 3, 0, -1, 2, 12, {1, 4}},
    {16, "Mininum Dmg.", "+", "", 0, 1, 2, 0, -1, 2, 13, {6, 7}},
    {17, "Mininum Dmg.", "+", "", 0, 2, 4, 0, -1, 2, 13, {5}},
    {18, "Damage", "+", "", 0, 3, 6, 0, -1, 2, 14, {6, 7}},
    {19, "Damage", "+", "", 0, 6, 12, 0, -1, 2, 14, {5}},
    {20, "HP Auto Heal", "+", "", 0, 2, 4, 0, -1, 2, 15, {1, 2, 4}},
    {21, "MP Auto Heal", "+", "", 0, 2, 4, 0, -1, 2, 16, {1, 2, 4}},
    {22, "HP steal", "", "%", 0, 2, 4, 0, -1, 2, 17, {1}},
    {23, "MP steal", "", "%", 0, 2, 4, 0, -1, 2, 18, {1}},
    {24, "max HP steal per hit", "+", "", 0, 10, 20, 0, -1, 2, 19, {2, 3}},
    {25, "max MP steal per hit", "+", "", 0, 10, 20, 0, -1, 2, 20, {2, 3}},
    {26, "Sword Skill Amp.", "+", "%", 0, 5, 7, 0, -1, 2, 21, {1, 2, 3, 4, 6, 7}},
    {27, "Sword Skill Amp.", "+", "%", 0, 10, 15, 0, -1, 2, 21, {5}},
    {28, "Magic Skill Amp.", "+", "%", 0, 5, 7, 0, -1, 2, 22, {1, 2, 3, 4, 6, 7}},
    {29, "Magic Skill Amp.", "+", "%", 0, 10, 15, 0, -1, 2, 22, {5}},
    {30, "Skill EXP", "+", " per skill", 0, 4, 8, 0, -1, 2, 23, {1, 2, 3, 4, 5, 6, 7}},
    {31, "Alz Drop Amount", "+", "%", 0, 15, 30, 0, -1, 2, 24, {1, 2, 3, 4, 5, 6, 7}},
    {32, "1slot Item Drop", "", "times", 1, 12, 18, 0, -1, 2, 25, {1, 2, 3, 4, 5, 6, 7}},
    {33, "2slot Item Drop", "", "times", 1, 25, 40, 0, -1, 2, 26, {1, 2, 3, 4, 5, 6, 7}},
    {34, "Flee Rate", "+", "%", 0, 1, 2, 0, -1, 2, 27, {2, 4}},
};

TEST_F(UpgradeTableRows, EveryForceUpgradeOption) {
  const Table<ForceUpgradeType>& options = tables.ForceUpgrades;
  // ASSERT rather than EXPECT stops the test on a count mismatch, before the loop indexes rows
  // that may not exist.
  ASSERT_EQ(options.HighSlot(), std::size(kForceRows));
  for (const ForceRowCase& want : kForceRows) {
    // Names repeat across rows (Attack is both row 3 and row 4), so the row number in the trace
    // tells failures apart.
    SCOPED_TRACE(testing::Message() << "option " << want.row << " " << want.name);
    const ForceUpgradeType& o = options[want.row];
    EXPECT_EQ(o.Name, want.name);
    EXPECT_EQ(o.Prefix, want.prefix);
    EXPECT_EQ(o.Suffix, want.suffix);
    EXPECT_EQ(o.Tenths, want.tenths);
    EXPECT_EQ(o.Value, want.value);
    EXPECT_EQ(o.ExtendedValue, want.extendedValue);
    EXPECT_EQ(o.MaxValue, want.maxValue);
    // A catalyst of -1 expects empty text. Row 1 has catalyst 3, so it expects a one-character
    // text holding code 3, while row 8 expects an empty string.
    EXPECT_EQ(o.Catalyst, want.catalyst < 0 ? std::string() : Codes({want.catalyst}));
    EXPECT_EQ(o.Group, want.group);
    EXPECT_EQ(o.Button, want.button);
    // Row 2 expects codes 1, 2, 3 and 4 in exactly that order, compared as a single four-character
    // string.
    EXPECT_EQ(o.Parts, Codes(want.parts));
  }
}

struct CraftLineCase {
  const char* prefix;
  const char* suffix;
  std::uint8_t tenths;
  std::uint8_t value[4];  // craft levels 1 to 4
};

// The line count is given apart from the line list, so the test can check the table's count and
// the case's own consistency separately.
struct CraftRowCase {
  std::size_t row;
  const char* name;
  std::uint8_t lines;
  std::initializer_list<CraftLineCase> line;
  // The kind codes, compared as a string built by Codes.
  std::initializer_list<int> kinds;
};

// Fourteen cases in row order. Each case lists between one and four lines, and each line has a
// value for each of four craft levels.
const CraftRowCase kCraftRows[] = {
    {1,
     "Destruction",
     2,
     {{"Attack +", "", 0, {2, 4, 6, 8}}, {"Hit Rate +", "", 0, {25, 50, 75, 100}}},
     {3, 4, 5, 6, 7, 8, 9}},
    {2,
     "Destruction",
     2,
     {{"Attack +", "", 0, {4, 8, 12, 16}}, {"Hit Rate +", "", 0, {50, 100, 150, 200}}},
     {1, 2}},
    {3,
     "Deathblow",
     2,
     {{"Critical Dmg. Inc. +", "%", 0, {5, 10, 15, 20}},
      {"Critical Rate Inc. +", "%", 0, {1, 3, 5, 7}}},
     {3, 4, 5, 6, 7, 8, 9}},
    {4,
     "Deathblow",
     2,
     {{"Attack +", "", 0, {10, 20, 30, 40}}, {"Hit Rate +", "", 0, {2, 6, 10, 15}}},
     {1, 2}},
    {5,
     "Luck",
     3,
     {{"Alz Drop Amount +", "%", 0, {5, 10, 15, 20}},
      {"1slot Item Drop ", " times", 1, {12, 14, 16, 20}},
      {"2slot Item Drop ", " times", 1, {24, 28, 32, 40}}},
     {3, 4, 5, 6, 7, 8, 9}},
    {6,
     "Luck",
     3,
     {{"Alz Drop Amount +", "%", 0, {10, 20, 30, 40}},
      {"1slot Item Drop ", " times", 1, {24, 28, 32, 40}},
      {"2slot Item Drop ", " times", 1, {48, 56, 64, 80}}},
     {1, 2}},
    {7, "Adept", 1, {{"Skill EXP per skill +", "", 0, {1, 2, 3, 4}}}, {3, 4, 5, 6, 7, 8, 9}},
    {8, "Adept", 1, {{"Skill EXP per skill +", "", 0, {2, 4, 6, 8}}}, {1, 2}},
    {9,
     "Amp.",
     2,
     {{"Sword Skill Amp. +", "", 0, {5, 7, 10, 12}}, {"Magic Skill Amp. +", "", 0, {5, 7, 10, 12}}},
     {3, 4, 5, 6, 7, 8, 9}},
    {10,
     "Amp.",
     2,
     {{"Sword Skill Amp. +", "", 0, {10, 15, 20, 25}},
      {"Magic Skill Amp. +", "", 0, {10, 15, 20, 25}}},
     {1, 2}},
    {11,
     "Will",
     2,
     {{"HP +", "", 0, {50, 75, 100, 125}}, {"MP +", "", 0, {50, 75, 100, 125}}},
     {7, 8, 9}},
    {12,
     "Restoration",
     2,
     {{"HP Auto Heal +", "", 0, {1, 2, 3, 4}}, {"MP Auto Heal +", "", 0, {1, 2, 3, 4}}},
     {7, 8, 9}},
    {13,
     "Guard",
     3,
     {{"Defense +", "", 0, {2, 4, 6, 8}},
      {"Defense Rate +", "", 0, {25, 50, 75, 100}},
      {"Free Rate +", "%", 0, {1, 2, 3, 4}}},
     {7, 8, 9}},
    {14,
     "Vampire",
     4,
     {{"Max HP Steal per hit +", "", 0, {10, 15, 20, 25}},
      {"Max MP Steal per hit +", "", 0, {10, 15, 20, 25}},
      {"HP Steal ", "% of the total damage", 0, {1, 2, 3, 4}},
      {"MP Steal ", "% of the total damage", 0, {1, 2, 3, 4}}},
     {7, 8, 9}},
};

TEST_F(UpgradeTableRows, EveryCraftBonusWithItsLines) {
  const Table<CraftUpgradeType>& crafts = tables.CraftUpgrades;
  // Stops the test when the table's row count differs from the fourteen cases.
  ASSERT_EQ(crafts.HighSlot(), std::size(kCraftRows));
  for (const CraftRowCase& want : kCraftRows) {
    SCOPED_TRACE(testing::Message() << "craft " << want.row << " " << want.name);
    const CraftUpgradeType& c = crafts[want.row];
    EXPECT_EQ(c.Name, want.name);
    EXPECT_EQ(c.Lines, want.lines);
    EXPECT_EQ(c.Kinds, Codes(want.kinds));
    // Checks the case itself: a case whose line list disagrees with its declared count would
    // misalign the unused-line checks below, so this test stops.
    ASSERT_EQ(want.line.size(), want.lines);
    // The line arrays are read from index 1, and slot 0 is never checked.
    int n = 1;
    for (const CraftLineCase& line : want.line) {
      SCOPED_TRACE(testing::Message() << "line " << n);
      EXPECT_EQ(c.LinePrefix[n], line.prefix);
      EXPECT_EQ(c.LineSuffix[n], line.suffix);
      EXPECT_EQ(c.LineTenths[n], line.tenths);
      for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(c.LineValue[n][level], line.value[level - 1]) << "level " << level;
      ++n;
    }
    // Lines beyond the count are empty texts and zeros.
    for (; n <= 4; ++n) {
      SCOPED_TRACE(testing::Message() << "unused line " << n);
      EXPECT_EQ(c.LinePrefix[n], "");
      EXPECT_EQ(c.LineSuffix[n], "");
      EXPECT_EQ(c.LineTenths[n], 0);
      for (int level = 1; level <= 4; ++level) EXPECT_EQ(c.LineValue[n][level], 0) << level;
    }
  }
}

}  // namespace
}  // namespace velmora
