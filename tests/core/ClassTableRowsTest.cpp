/*
 * Checks every column of the nine-row equipment class table that BuildClassTable puts into a
 * file-wide GameDatabase against a constant array. The fixture builds the table before the test
 * and releases it after. Expected columns are counted from 0, while the table's kinds and columns
 * are counted from 1.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

// Every column of the equipment class table, row by row.
struct ClassRowCase {
  std::size_t kind;
  const char* name;
  const char* statName[3];
  // Kinds 1 and 2 list 0 as their second class, and their second reqStep row is all zeros.
  std::uint8_t forClass[2];
  // The third step is 0 for the three sets, whose third stat name is empty.
  std::uint8_t statStep[3];
  std::uint8_t reqStep[2][3];  // [first, second class][STR, INT, DEX]
};

constexpr ClassRowCase kClassRows[] = {
    {1, "Great Sword", {"Attack", "Magic", "Hit Rate"}, {1, 0}, {6, 3, 24}, {{9, 1, 1}, {0, 0, 0}}},
    {2, "Daikatana", {"Attack", "Magic", "Hit Rate"}, {1, 0}, {6, 3, 24}, {{7, 1, 3}, {0, 0, 0}}},
    {3, "Blade", {"Attack", "Magic", "Hit Rate"}, {2, 5}, {3, 2, 12}, {{6, 1, 4}, {5, 4, 2}}},
    {4, "Katana", {"Attack", "Magic", "Hit Rate"}, {2, 6}, {3, 2, 12}, {{4, 1, 6}, {4, 3, 4}}},
    {5, "Orb", {"Attack", "Magic", "Hit Rate"}, {3, 6}, {2, 3, 12}, {{1, 8, 2}, {3, 4, 4}}},
    {6, "Crystal", {"Attack", "Magic", "Hit Rate"}, {5, 4}, {2, 3, 12}, {{4, 4, 3}, {2, 6, 3}}},
    {7, "Armorset", {"Defense", "Defense Rate", ""}, {1, 5}, {3, 3, 0}, {{8, 1, 2}, {5, 4, 2}}},
    {8, "Battleset", {"Defense", "Defense Rate", ""}, {6, 4}, {3, 3, 0}, {{4, 4, 3}, {2, 5, 4}}},
    {9, "Martialset", {"Defense", "Defense Rate", ""}, {2, 3}, {3, 3, 0}, {{5, 1, 5}, {1, 9, 1}}},
};

class ClassTableRows : public ::testing::Test {
 protected:
  void SetUp() override { BuildClassTable(tables); }
  void TearDown() override { ReleaseTables(tables); }
};

TEST_F(ClassTableRows, EveryColumnOfEveryKind) {
  const Table<ClassType>& classes = tables.Classes;
  // ASSERT stops the test before any row is read if the row count differs from the nine cases.
  ASSERT_EQ(classes.HighSlot(), std::size(kClassRows));
  for (const ClassRowCase& want : kClassRows) {
    SCOPED_TRACE(want.name);
    const ClassType& c = classes[want.kind];
    EXPECT_EQ(c.Name, want.name);
    // Hence the i - 1. For example, StatName[3] is checked against statName[2]: "Hit Rate" for a
    // weapon kind or the empty name for a set.
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(c.StatName[i], want.statName[i - 1]) << "StatName " << i;
      EXPECT_EQ(c.StatStep[i], want.statStep[i - 1]) << "StatStep " << i;
    }
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(c.ForClass[k], want.forClass[k - 1]) << "ForClass " << k;
      for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(c.ReqStep[k][i], want.reqStep[k - 1][i - 1]) << "ReqStep " << k << "/" << i;
    }
  }
}

}  // namespace
}  // namespace velmora
