/*
 * Tests the item upgrade rules on tables built by BuildAllTables. Cores and slot extenders suit
 * only some grades. Crafts set a baseline upgrade and draw a line from CraftRandom. Force options
 * are placed into slots, and catalysts and button hints are looked up. Each test works on a fresh
 * UpgradeState: the rule functions change its Upgrade, craft fields, SlotCount, SlotOption and
 * SlotExtended in place and return whether they did so.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/EquipmentTree.h"
#include "equipment/UpgradeRules.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

class UpgradeRulesTest : public ::testing::Test {
 protected:
  // Google Test builds a new fixture for every test, so a test that edits the tables cannot affect
  // the next one.
  UpgradeRulesTest() { BuildAllTables(db); }

  GameDatabase db;
};

using Options = OneBased<std::uint8_t, 3>;

TEST_F(UpgradeRulesTest, CoresByGrade) {
  struct Case {
    int grade, core;
    bool works;
  };
  // Core 1 suits grade 4 but not 5 or 6. Core 2 suits 6 but not 7, and core 3 suits 9 but not 10.
  // Core 4 suits both 1 and 10, and core 0 suits 6. A suitable core moves Upgrade from 3 to 4,
  // core 0 sets it to 0, and an unsuitable core leaves it unchanged.
  const Case cases[] = {{4, 1, true},   {5, 1, false}, {6, 2, true}, {7, 2, false}, {9, 3, true},
                        {10, 3, false}, {10, 4, true}, {1, 4, true}, {6, 1, false}, {6, 0, true}};
  for (const Case& c : cases) {
    UpgradeState s;
    s.Upgrade = 3;
    EXPECT_EQ(CoreSuits(c.core, c.grade), c.works) << c.grade << " " << c.core;
    EXPECT_EQ(ApplyCore(s, c.grade, c.core), c.works) << c.grade << " " << c.core;
    EXPECT_EQ(s.Upgrade, !c.works ? 3 : c.core == 0 ? 0 : 4) << c.grade << " " << c.core;
  }
}

TEST_F(UpgradeRulesTest, CoresWrapFromSevenToTheBaseline) {
  UpgradeState s;
  s.Upgrade = 7;
  // A core applied at 7 lands back on the baseline, which is 0 when there is no craft.
  EXPECT_TRUE(ApplyCore(s, 6, 2));
  EXPECT_EQ(s.Upgrade, 0);
}

TEST_F(UpgradeRulesTest, CraftBaseline) {
  CraftRandom random;
  UpgradeState s;
  s.Upgrade = 6;
  // "+2" (craft level 3) of the first bonus a weapon of kind 1 offers.
  ASSERT_TRUE(ApplyCraft(db, s, 1, 3, 0, random));
  EXPECT_EQ(s.Upgrade, 2);
  EXPECT_EQ(s.Craft, 2);  // "Destruction" for two-handed swords
  EXPECT_EQ(s.CraftLevel, 3);
  std::vector<int> levels;
  for (int i = 0; i < 6; ++i) {
    ApplyCore(s, 1, 4);
    levels.push_back(s.Upgrade);
  }
  // Cores now run from the baseline of 2 up to 7 and then wrap to 2. Core 0 also returns to 2
  // rather than to 0.
  EXPECT_EQ(levels, (std::vector<int>{3, 4, 5, 6, 7, 2}));
  s.Upgrade = 6;
  ApplyCore(s, 1, 0);
  EXPECT_EQ(s.Upgrade, 2);
  s.Upgrade = 5;
  // Removing the craft lowers Upgrade by the baseline of 2 and clears the craft fields. A second
  // call finds no craft and leaves Upgrade as it is.
  RemoveCraft(s);
  EXPECT_EQ(s.Upgrade, 3);
  EXPECT_EQ(s.Craft, 0);
  EXPECT_EQ(s.CraftLine, 0);
  EXPECT_EQ(s.CraftLevel, 0);
  RemoveCraft(s);
  EXPECT_EQ(s.Upgrade, 3);
}

TEST_F(UpgradeRulesTest, CraftNeedsASelectedBonusOfTheKind) {
  CraftRandom random;
  UpgradeState s;
  EXPECT_FALSE(ApplyCraft(db, s, 1, 2, -1, random));  // nothing selected
  EXPECT_FALSE(ApplyCraft(db, s, 1, 2, 5, random));   // kind 1 has five bonuses
  EXPECT_FALSE(ApplyCraft(db, s, 0, 2, 0, random));   // no item
  EXPECT_EQ(s, UpgradeState{});
  // Failed crafts leave the state untouched and draw no random number, so the seed keeps its
  // initial value of 0.
  EXPECT_EQ(random.Seed(), 0u);                     // no line was drawn
  // Kind 7 offers more bonuses than weapons, so index 8 is valid there. Craft level 2 gives a
  // baseline of 1.
  ASSERT_TRUE(ApplyCraft(db, s, 7, 2, 8, random));  // armour: the ninth is "Vampire"
  EXPECT_EQ(s.Craft, 14);
  EXPECT_EQ(s.Upgrade, 1);
}

TEST_F(UpgradeRulesTest, CraftNamesByKind) {
  const std::vector<std::string> weapon = {"Destruction", "Deathblow", "Luck", "Adept", "Amp."};
  EXPECT_EQ(CraftNames(db, 1), weapon);
  EXPECT_EQ(CraftNames(db, 4), weapon);
  EXPECT_EQ(CraftNames(db, 9),
            (std::vector<std::string>{"Destruction", "Deathblow", "Luck", "Adept", "Amp.", "Will",
                                      "Restoration", "Guard", "Vampire"}));
  EXPECT_TRUE(CraftNames(db, 0).empty());
}

TEST_F(UpgradeRulesTest, RandomCraftLines) {
  CraftRandom random;
  // Each Next call advances the seed and returns a value below its argument. The expected seeds
  // pin down the exact sequence.
  EXPECT_EQ(random.Next(4), 0u);
  EXPECT_EQ(random.Seed(), 1u);
  EXPECT_EQ(random.Next(4), 0u);
  EXPECT_EQ(random.Seed(), 134775814u);
  EXPECT_EQ(random.Next(4), 3u);
  EXPECT_EQ(random.Seed(), 3698175007u);

  // Through ApplyCraft: the first two crafts get line 1, the third the last line.
  CraftRandom run;
  // One CraftRandom is shared by all three crafts, so each craft draws the next number in the
  // sequence. Lines count from 1.
  const int expected[] = {1, 1, 3};
  for (int line : expected) {
    UpgradeState s;
    ASSERT_TRUE(ApplyCraft(db, s, 3, 1, 2, run));  // "Luck", three lines
    EXPECT_EQ(s.CraftLine, line);
  }
}

TEST_F(UpgradeRulesTest, TwoSlotsFillInOrderThenRefuse) {
  UpgradeState s;
  SetSlotCount(s, 2);
  // Each option goes into the first empty slot. Once every counted slot is filled the add fails,
  // and slot 3, beyond the count, stays 0.
  EXPECT_TRUE(AddForceOption(db, s, 6, 3));
  EXPECT_TRUE(AddForceOption(db, s, 6, 3));
  EXPECT_FALSE(AddForceOption(db, s, 6, 3));
  EXPECT_EQ(s.SlotOption, (Options{{3, 3, 0}}));
}

TEST_F(UpgradeRulesTest, HighExtenderOnTwoSlotsRotatesTheThirdOption) {
  UpgradeState s;  // "Mithril Blade", grade 10, part 6
  SetSlotCount(s, 2);
  // Grade 10 takes extender 3, which raises two slots to three and marks slots 1 and 3 as
  // extended.
  ASSERT_TRUE(ApplySlotExtender(s, 10, 3));
  EXPECT_EQ(s.SlotCount, 3);
  EXPECT_EQ(s.SlotExtended, (Options{{1, 0, 1}}));
  AddForceOption(db, s, 6, 3);  // Attack
  AddForceOption(db, s, 6, 5);  // Magic
  EXPECT_EQ(s.SlotOption, (Options{{3, 5, 0}}));
  // The third option takes slot 1 and the other two move down. SlotExtended rotates the same way,
  // from 1,0,1 to 1,1,0.
  AddForceOption(db, s, 6, 7);  // Hit Rate goes first, the others move down
  EXPECT_EQ(s.SlotOption, (Options{{7, 3, 5}}));
  EXPECT_EQ(s.SlotExtended, (Options{{1, 1, 0}}));
  EXPECT_FALSE(ApplySlotExtender(s, 10, 3));  // three slots already
}

TEST_F(UpgradeRulesTest, LowExtenderOnOneSlotSwapsTheSecondOptionFirst) {
  UpgradeState s;
  SetSlotCount(s, 1);
  // On a one-slot item, a low extender adds a second slot with both marked. The next option then
  // takes slot 1 and pushes the first one down.
  ASSERT_TRUE(ApplySlotExtender(s, 4, 1));
  EXPECT_EQ(s.SlotCount, 2);
  EXPECT_EQ(s.SlotExtended, (Options{{1, 1, 0}}));
  AddForceOption(db, s, 6, 3);
  EXPECT_EQ(s.SlotOption, (Options{{3, 0, 0}}));
  AddForceOption(db, s, 6, 5);
  EXPECT_EQ(s.SlotOption, (Options{{5, 3, 0}}));
}

TEST_F(UpgradeRulesTest, ExtendersByGrade) {
  struct Case {
    int grade, extender;
    bool works;
  };
  const Case cases[] = {{4, 1, true},  {5, 1, false}, {6, 2, true},
                        {7, 2, false}, {10, 3, true}, {1, 3, true}};
  for (const Case& c : cases) {
    UpgradeState s;
    EXPECT_EQ(ExtenderSuits(c.extender, c.grade), c.works) << c.grade << c.extender;
    EXPECT_EQ(ApplySlotExtender(s, c.grade, c.extender), c.works) << c.grade << c.extender;
    // From an empty state, a suitable extender gives one slot marked as extended. An unsuitable
    // extender leaves the count at 0.
    EXPECT_EQ(s.SlotCount, c.works ? 1 : 0);
    if (c.works) {
      EXPECT_EQ(s.SlotExtended, (Options{{1, 0, 0}}));
    }
  }
}

TEST_F(UpgradeRulesTest, SlotCountEmptiesEverySlot) {
  UpgradeState s;
  s.SlotCount = 3;
  s.SlotOption = {{3, 5, 7}};
  s.SlotExtended = {{1, 1, 0}};
  // Setting the count clears all three options and marks, even those within the new count.
  SetSlotCount(s, 1);
  EXPECT_EQ(s.SlotCount, 1);
  EXPECT_EQ(s.SlotOption, Options{});
  EXPECT_EQ(s.SlotExtended, Options{});
}

TEST_F(UpgradeRulesTest, OptionOfAButtonByPart) {
  struct Case {
    int button, part;
    std::size_t option;
  };
  // FindForceOption maps a button and a part to an option number, or 0 when that part cannot take
  // the button. Button 7 gives 8 on part 5 but 7 on part 6, and button 28 or part 0 gives 0.
  const Case cases[] = {
      {1, 3, 0},  // HP: not on helms
      {1, 2, 1},  // HP on boots
      {7, 5, 8},  // Hit Rate on a two-handed weapon
      {7, 6, 7},  // Hit Rate on a one-handed weapon
      {10, 5, 12}, {10, 3, 11}, {10, 1, 0}, {27, 4, 34}, {3, 0, 0}, {28, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindForceOption(db, c.button, c.part), c.option) << c.button << " " << c.part;
    EXPECT_EQ(OptionAvailable(db, c.button, c.part), c.option != 0) << c.button << " " << c.part;
  }
  UpgradeState s;
  s.SlotCount = 1;
  // AddForceOption takes the part first and the button second. Button 1 has no option on part 3,
  // so the slot stays empty.
  EXPECT_FALSE(AddForceOption(db, s, 3, 1));  // HP on a helm does nothing
  EXPECT_EQ(s.SlotOption[1], 0);
}

TEST_F(UpgradeRulesTest, AvailableButtonsOfATwoHandedWeapon) {
  std::vector<int> buttons;
  for (int b = 1; b <= kForceButtons; ++b)
    if (OptionAvailable(db, b, 5)) buttons.push_back(b);
  // Buttons are checked from 1 to kForceButtons, and 13 of them are available on part 5.
  EXPECT_EQ(buttons, (std::vector<int>{4, 6, 7, 10, 11, 13, 14, 21, 22, 23, 24, 25, 26}));
}

TEST_F(UpgradeRulesTest, Catalysts) {
  struct Case {
    const char* label;
    std::size_t option;
    int grade;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"HP: helms of the grade and the one below",
       1,
       5,
       {"Shadowsteel Armourhelm", "Bluestin Armourhelm", "Aramid Battlehelm", "Bluestin Battlehelm",
        "Aramid Martialhelm", "Bluestin Martialhelm"}},
      {"MP: code 0 matches no item", 2, 5, {}},
      {"Hit Rate of two-handed weapons: no catalyst", 8, 5, {}},
      {"Hit Rate: the grade-1 gloves", 7, 1, {"Armourgloves", "Battlegloves", "Martialgloves"}},
      // Armour serves its own grade and the next: grade-1 gloves no longer serve grade 3.
      {"Hit Rate: armour two grades below is out",
       7,
       3,
       {"Reinforced Armourgloves", "Iron Armourgloves", "Reinforced Battlegloves",
        "Silk Battlegloves", "Reinforced Martialgloves", "Silk Martialgloves"}},
      // Weapons serve their own grade and the next two: grade 1 still serves grade 3.
      {"Attack: weapons up to two grades below",
       3,
       3,
       {"Blade", "Iron Blade", "Damascus Blade", "Katana", "Iron Katana", "Damascus Katana"}},
      {"Attack: weapons three grades below are out",
       3,
       4,
       {"Iron Blade", "Damascus Blade", "Shadowsteel Blade", "Iron Katana", "Damascus Katana",
        "Shadowsteel Katana"}},
      {"Attack on the highest grade",
       3,
       10,
       {"Osmium Blade", "Redosmium Blade", "Mithril Blade", "Osmium Katana", "Redosmium Katana",
        "Mithril Katana"}},
  };
  // The expected lists are compared in order, so the order of the names Catalysts returns is
  // tested too.
  for (const Case& c : cases) EXPECT_EQ(Catalysts(db, c.option, c.grade), c.names) << c.label;
}

TEST_F(UpgradeRulesTest, ForceButtonHints) {
  EXPECT_EQ(ForceButtonHint(db, 1), "HP +?");
  EXPECT_EQ(ForceButtonHint(db, 7), "Hit Rate +?");
  EXPECT_EQ(ForceButtonHint(db, 10), "Critical Dmg. inc. +?%");
  EXPECT_EQ(ForceButtonHint(db, 17), "HP steal ?%");
  EXPECT_EQ(ForceButtonHint(db, 23), "Skill EXP +? per skill");
  EXPECT_EQ(ForceButtonHint(db, 25), "1slot Item Drop ?times");
  // Button 28 has no hint text and gives an empty string.
  EXPECT_EQ(ForceButtonHint(db, 28), "");
}

}  // namespace
}  // namespace velmora
