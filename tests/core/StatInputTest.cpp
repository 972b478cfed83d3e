/*
 * Tests how typed stat values are fitted to the point budget, and how a character is reset and
 * updated. BalanceStats takes back any excess over the budget: first in class shares, then from
 * DEX, then from STR and INT. It never raises a stat, and it reports whether the spin edits must
 * be rewritten. ResetCharacter sets a character to its base values at a clamped level.
 * ApplyStatInput then balances new stats against the budget of that level.
 */
#include <gtest/gtest.h>

#include "character/StatFormulas.h"
#include "character/StatInput.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

class StatInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildCharacterClassTable(db);
    BuildSkillTable(db);
  }

  GameDatabase db;
};

TEST_F(StatInputTest, ExcessIsTakenBackInClassSharesThenFromDexThenStrAndInt) {
  struct Case {
    const char* what;
    std::uint8_t cls, level;
    int s, i, d;
    int wantS, wantI, wantD, wantFree;
    bool rewrite;
  };
  // Class 1 at level 1 has a budget of 35. 30+3+8 = 41 exceeds it by 6: 4 come off STR and 2 off
  // DEX, giving 26, 3 and 6.
  const Case cases[] = {
      {"within budget", 1, 10, 50, 3, 8, 50, 3, 8, 19, false},
      {"exactly the budget", 1, 1, 24, 3, 8, 24, 3, 8, 0, false},
      {"excess 1: shares 0, DEX gives 1", 1, 1, 25, 3, 8, 25, 3, 7, 0, true},
      {"STR share 4, DEX gives 2", 1, 1, 30, 3, 8, 26, 3, 6, 0, true},
      {"INT share too big, rest from STR", 1, 1, 9999, 3, 8, 32, 3, 0, 0, true},
      {"lower level", 1, 5, 50, 3, 8, 46, 3, 6, 0, true},
      // The rest after DEX (37) is more than STR (36) and INT (36): STR, then INT, to 0.
      {"rest larger than STR and INT", 1, 1, 36, 40, 13, 0, 35, 0, 0, true},
      {"typed values out of range", 1, 1, -5, 20000, 8, 0, 35, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StatInputResult r = BalanceStats(db, c.cls, c.level, 1, 1, c.s, c.i, c.d);
    EXPECT_EQ(r.STR, c.wantS);
    EXPECT_EQ(r.INT, c.wantI);
    EXPECT_EQ(r.DEX, c.wantD);
    EXPECT_EQ(r.FreePoints, c.wantFree);
    EXPECT_EQ(r.RewriteSpinEdits, c.rewrite);
  }
}

TEST_F(StatInputTest, NoStatEverWrapsAndTheSumMeetsTheBudget) {
  const int values[] = {0, 1, 3, 12, 35, 36, 40, 100, 600, 1500, 9999};
  // Classes 0 and 7 lie outside the table but must still keep the sum rules.
  for (std::uint8_t cls = 0; cls <= 7; ++cls) {
    for (std::uint8_t level : {1, 75, 150}) {
      const int budget = PointBudget(db, cls, level, 3, 7);
      for (int s : values) {
        for (int i : values) {
          for (int d : values) {
            const StatInputResult r = BalanceStats(db, cls, level, 3, 7, s, i, d);
            ASSERT_LE(r.STR, s);
            ASSERT_LE(r.INT, i);
            ASSERT_LE(r.DEX, d);
            const int sum = r.STR + r.INT + r.DEX;
            // Either every typed point fits, or the stats add up to exactly the budget.
            ASSERT_EQ(sum, std::min(budget, s + i + d))
                << int{cls} << " " << int{level} << " " << s << " " << i << " " << d;
            ASSERT_EQ(sum + r.FreePoints, budget);
          }
        }
      }
    }
  }
}

TEST_F(StatInputTest, ResetThenRaiseStrAndLevel) {
  CharacterType c = DefaultCharacter();
  // Level 10 gives a budget of 35 + 9×5 = 80. The base stats sum to 35, leaving 45 free.
  ResetCharacter(db, c, 10);
  EXPECT_EQ(c.Level, 10);
  EXPECT_EQ(c.STR, 24);
  EXPECT_EQ(c.INT, 3);
  EXPECT_EQ(c.DEX, 8);
  EXPECT_EQ(c.HP, 77);
  EXPECT_EQ(c.MP, 29);
  EXPECT_EQ(c.FreePoints, 45);

  // 50+3+8 = 61 fits within 80 and leaves 19 free. False means the typed values stand as entered.
  EXPECT_FALSE(ApplyStatInput(db, c, 10, 50, 3, 8));
  EXPECT_EQ(c.FreePoints, 19);
  EXPECT_EQ(RecalculateCharacter(db, c).Shown[1], 19);

  // A level more brings 5 points; HP and MP wait for the reset.
  EXPECT_FALSE(ApplyStatInput(db, c, 11, 50, 3, 8));
  EXPECT_EQ(c.FreePoints, 24);
  EXPECT_EQ(c.HP, 77);
  EXPECT_EQ(c.STR, 50);

  // Level 5 allows 55 points, and 61 is 6 too many: 4 come off STR and 2 off DEX. True asks for
  // the edits to show the new values.
  EXPECT_TRUE(ApplyStatInput(db, c, 5, 50, 3, 8));
  EXPECT_EQ(c.Level, 5);
  EXPECT_EQ(c.STR, 46);
  EXPECT_EQ(c.DEX, 6);
  EXPECT_EQ(c.FreePoints, 0);
}

TEST_F(StatInputTest, ResetAppliesRankBonusesAndTheNearestValidLevelAndClass) {
  CharacterType c = DefaultCharacter();
  c.SwordRank = 2;
  ResetCharacter(db, c, 1);
  EXPECT_EQ(c.STR, 28);
  EXPECT_EQ(c.DEX, 12);
  EXPECT_EQ(c.HP, 70);
  EXPECT_EQ(c.MP, 30);

  c = DefaultCharacter();
  c.Class = 0;  // damaged: shown and computed as Warrior
  ResetCharacter(db, c, 0);
  EXPECT_EQ(c.Level, 1);
  EXPECT_EQ(c.Class, 0);
  EXPECT_EQ(c.STR, 24);
  // 400 clamps to level 150, where the free points equal the 745 that class 1 has at that level.
  ResetCharacter(db, c, 400);
  EXPECT_EQ(c.Level, 150);
  EXPECT_EQ(c.FreePoints, 745);
}

}  // namespace
}  // namespace velmora
