/*
 * Checks, value by value, the class table, the rank-up record and the single skill row that the
 * database builders produce. Each test builds the class and skill tables into one global
 * GameDatabase in SetUp and releases them in TearDown, so every test starts from freshly built
 * tables. The expected values sit in zero-based constexpr arrays, while the tables are read
 * one-based. Every loop therefore runs its index from 1 and reads the array at index minus one.
 * SCOPED_TRACE names the class or field, so a failed check points at its row.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

class CharacterClassRows : public ::testing::Test {
 protected:
  // Both tables are built for every test because the skill row test reads tables.Skills directly.
  void SetUp() override {
    BuildCharacterClassTable(tables);
    BuildSkillTable(tables);
  }
  void TearDown() override { ReleaseTables(tables); }
  // The accessors return references into the global, which stay usable until TearDown releases the
  // tables.
  static const Table<CharacterClassType>& Classes() { return tables.CharacterClasses; }
  static const RankUpType& Rank() { return tables.RankUp; }
};

// One class row's expected values: row is the one-based table index, the growth pair covers only
// HP and MP, and attack and magic are the only non-zero derived values.
struct ClassValues {
  std::size_t row;
  const char* name;
  std::uint8_t base[5];  // STR, INT, DEX, HP, MP
  float growthHp, growthMp;
  std::uint8_t attack, magic;  // BaseDerived 1 and 2
};

constexpr ClassValues kClassValues[] = {
    {1, "Warrior", {24, 3, 8, 50, 20}, 3.0f, 1.0f, 3, 1},
    {2, "Blader", {16, 3, 16, 50, 20}, 3.0f, 1.0f, 3, 1},
    {3, "Wizard", {3, 26, 6, 40, 30}, 2.0f, 2.0f, 0, 0},
    {4, "Force Archer", {6, 17, 12, 40, 30}, 2.0f, 2.0f, 0, 0},
    {5, "Force Shielder", {15, 11, 9, 45, 25}, 2.5f, 1.5f, 0, 0},
    {6, "Force Blader", {12, 12, 11, 45, 25}, 2.5f, 1.5f, 0, 0},
};

TEST_F(CharacterClassRows, NameBaseGrowthAndStartingValues) {
  // HighSlot must match the six rows here, so a table that gains or loses a class stops the test
  // before the per-row checks.
  ASSERT_EQ(Classes().HighSlot(), std::size(kClassValues));
  for (const ClassValues& want : kClassValues) {
    SCOPED_TRACE(want.name);
    const CharacterClassType& c = Classes()[want.row];
    EXPECT_EQ(c.Name, want.name);
    // With i = 1, c.Base[1] is compared with want.base[0], which is 24 for Warrior STR.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.Base[i], want.base[i - 1]) << "Base " << i;
    // Only positions 4 and 5 (HP, MP) grow. For Warrior this is {0, 0, 0, 3.0, 1.0}, so Growth[4]
    // must be exactly 3.0 and STR, INT and DEX growth exactly 0.
    const float growth[5] = {0.0f, 0.0f, 0.0f, want.growthHp, want.growthMp};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.Growth[i], growth[i - 1]) << "Growth " << i;
    // BaseDerived 3 to 5 must be 0 for every class, and for Wizard all five are 0.
    const std::uint8_t derived[5] = {want.attack, want.magic, 0, 0, 0};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(c.BaseDerived[k], derived[k - 1]) << "BaseDerived " << k;
  }
}

// The coefficients are compared as 32-bit floats against the same float literals.
struct CoefRow {
  std::size_t row;
  int primary;          // 1 STR, 2 INT, 3 DEX
  float perDerived[5];  // Attack, Magic, Defense, Hit Rate, Defense Rate
};

// There are three rows per class, one for each primary value, and the order within the list does
// not matter.
constexpr CoefRow kCoef[] = {
    {1, 1, {0.3f, 0.1f, 0.143f, 0.4f, 0.2f}},       // Warrior STR
    {1, 2, {0.0f, 0.3f, 0.0f, 0.4f, 0.1f}},         // Warrior INT
    {1, 3, {0.2f, 0.1f, 0.143f, 1.75f, 1.0f}},      // Warrior DEX
    {2, 1, {0.25f, 0.1f, 0.167f, 2.0f, 1.2f}},      // Blader STR
    {2, 2, {0.0f, 0.3f, 0.0f, 0.4f, 0.1f}},         // Blader INT
    {2, 3, {0.25f, 0.1f, 0.167f, 2.0f, 1.2f}},      // Blader DEX
    {3, 1, {0.2f, 0.0f, 0.125f, 0.4f, 0.143f}},     // Wizard STR
    {3, 2, {0.1f, 0.333f, 0.071f, 0.4f, 0.4f}},     // Wizard INT
    {3, 3, {0.1f, 0.1f, 0.125f, 1.75f, 1.0f}},      // Wizard DEX
    {4, 1, {0.2f, 0.0f, 0.125f, 0.4f, 0.1f}},       // Force Archer STR
    {4, 2, {0.1f, 0.333f, 0.071f, 0.4f, 0.153f}},   // Force Archer INT
    {4, 3, {0.143f, 0.167f, 0.125f, 1.75f, 1.0f}},  // Force Archer DEX
    {5, 1, {0.25f, 0.05f, 0.25f, 0.4f, 0.2f}},      // Force Shielder STR
    {5, 2, {0.1f, 0.286f, 0.111f, 0.4f, 0.1f}},     // Force Shielder INT
    {5, 3, {0.23f, 0.25f, 0.182f, 1.75f, 1.0f}},    // Force Shielder DEX
    {6, 1, {0.23f, 0.1f, 0.125f, 0.4f, 0.1f}},      // Force Blader STR
    {6, 2, {0.1f, 0.3f, 0.1f, 0.4f, 0.1f}},         // Force Blader INT
    {6, 3, {0.23f, 0.25f, 0.125f, 1.75f, 1.0f}},    // Force Blader DEX
};

TEST_F(CharacterClassRows, EveryCoefficient) {
  // Six classes times three primary values gives the 18 rows here, so a table with another class
  // count stops the test instead of leaving coefficients unchecked.
  ASSERT_EQ(std::size(kCoef), Classes().HighSlot() * 3);
  for (const CoefRow& want : kCoef) {
    SCOPED_TRACE(Classes()[want.row].Name + " primary " + std::to_string(want.primary));
    // Coef is indexed [primary][derived], both one-based. For Warrior DEX (primary 3), k = 4 must
    // give 1.75f.
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(Classes()[want.row].Coef[want.primary][k], want.perDerived[k - 1]) << k;
  }
}

struct RankValuesRow {
  std::size_t rows[2];  // the two classes that share the values
  std::uint16_t values1[10];
  std::uint16_t values2[10];
};

// The classes share rank values in pairs 1–2, 3–4 and 5–6. Each entry holds the two ten-value
// lists for its pair.
constexpr RankValuesRow kRankValues[] = {
    {{1, 2},
     {15, 17, 28, 45, 67, 57, 55, 57, 62, 197},
     {27, 27, 51, 75, 117, 98, 100, 101, 115, 189}},
    {{3, 4}, {18, 21, 33, 54, 79, 68, 65, 68, 74, 120}, {22, 22, 43, 63, 99, 83, 85, 85, 97, 301}},
    {{5, 6}, {15, 17, 33, 45, 67, 57, 60, 62, 68, 176}, {22, 22, 43, 63, 99, 83, 92, 92, 106, 278}},
};

TEST_F(CharacterClassRows, RankValuesOfEveryClass) {
  for (const RankValuesRow& want : kRankValues) {
    // Both classes of a pair are checked, so a value changed in only one of them fails.
    for (std::size_t row : want.rows) {
      SCOPED_TRACE(Classes()[row].Name);
      for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(Classes()[row].RankValues1[r], want.values1[r - 1]) << "rank " << r;
        EXPECT_EQ(Classes()[row].RankValues2[r], want.values2[r - 1]) << "rank " << r;
      }
    }
  }
}

// field selects which RankUpType array the row checks.
struct RankRow {
  const char* field;
  int index;  // skill group 1..3 of RankSlots, primary value 1..5 of the bonuses
  std::uint8_t byRank[10];
};

// RankSlots by group, SwordBonus and MagicBonus by primary value; ranks 1 to 10.
constexpr RankRow kRankRows[] = {
    {"RankSlots", 1, {3, 4, 5, 6, 7, 10, 11, 12, 13, 14}},        // sword
    {"RankSlots", 2, {4, 5, 7, 8, 11, 14, 15, 18, 18, 18}},       // magic
    {"RankSlots", 3, {1, 2, 2, 3, 3, 4, 4, 5, 5, 6}},             // upgrade
    {"SwordBonus", 1, {0, 4, 6, 8, 10, 12, 14, 14, 14, 14}},      // STR
    {"SwordBonus", 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},            // INT
    {"SwordBonus", 3, {0, 4, 6, 8, 10, 12, 14, 14, 14, 14}},      // DEX
    {"SwordBonus", 4, {0, 20, 30, 40, 50, 60, 70, 80, 90, 100}},  // HP
    {"SwordBonus", 5, {0, 10, 15, 20, 25, 30, 35, 40, 45, 50}},   // MP
    {"MagicBonus", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},            // STR
    {"MagicBonus", 2, {0, 4, 6, 8, 10, 12, 14, 14, 14, 14}},      // INT
    {"MagicBonus", 3, {0, 4, 6, 8, 10, 12, 14, 14, 14, 14}},      // DEX
    {"MagicBonus", 4, {0, 10, 15, 20, 25, 30, 35, 40, 45, 50}},   // HP
    {"MagicBonus", 5, {0, 20, 30, 40, 50, 60, 70, 80, 90, 100}},  // MP
};

TEST_F(CharacterClassRows, RankRecordRows) {
  for (const RankRow& want : kRankRows) {
    const std::string field = want.field;
    SCOPED_TRACE(field + " " + std::to_string(want.index));
    // Any field name other than RankSlots or SwordBonus falls through to MagicBonus. All three
    // branches are lvalues of one type, so got refers to the table's own array.
    const OneBased<std::uint8_t, 10>& got = field == "RankSlots"    ? Rank().RankSlots[want.index]
                                            : field == "SwordBonus" ? Rank().SwordBonus[want.index]
                                                                    : Rank().MagicBonus[want.index];
    // Rank r reads byRank[r - 1]: for SwordBonus 4, rank 10 must be 100.
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(got[r], want.byRank[r - 1]) << "rank " << r;
  }
}

TEST_F(CharacterClassRows, RankNamesExtraAndReservedValues) {
  const char* const kRankNames[10] = {"Novice",    "Apprentice", "Regular",  "Expert",
                                      "A.Expert",  "Master",     "A.Master", "G.Master",
                                      "Completer", "Transcender"};
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(Rank().RankName[r], kRankNames[r - 1]) << r;
  // The twenty extra values rise from 1 to 10 by index, while all twenty reserved values must be
  // 0.
  const std::uint8_t kExtraValues[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1,  2,
                                         2, 2, 3, 3, 3, 5, 5, 5, 10, 10};
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(Rank().ExtraValues[i], kExtraValues[i - 1]) << i;
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(Rank().ReservedValues[i], 0u) << i;
}

TEST_F(CharacterClassRows, TheSkillPlaceholderRow) {
  // The skill table holds exactly one row, so index 1 is the only one to check.
  ASSERT_EQ(tables.Skills.HighSlot(), 1u);
  const SkillType& s = tables.Skills[1];
  EXPECT_EQ(s.Name, "Example");
  EXPECT_EQ(s.Hint, "hint");
  // The expected class list is the six bytes 1 to 6 in that order.
  EXPECT_EQ(s.Classes, std::string("\x01\x02\x03\x04\x05\x06"));
  // All five effects are empty: no text, and zero base, per-level value and kind.
  for (int e = 1; e <= 5; ++e) {
    EXPECT_EQ(s.EffectText[e], "") << e;
    EXPECT_EQ(s.EffectBase[e], 0) << e;
    EXPECT_EQ(s.EffectPerLevel[e], 0) << e;
    EXPECT_EQ(s.EffectKind[e], 0) << e;
  }
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(s.ReservedWords[i], 0) << i;
  EXPECT_EQ(s.Picture, "skill000");
}

}  // namespace
}  // namespace velmora
