/*
 * Checks WhoCanWear together with WearText and WearColour. For an item row, a character built from
 * a case and an upgrade state, it compares the card's text, the can-wear verdict and the colour.
 * The fixture constructor builds every table into its own GameDatabase, so each test starts from
 * full tables and may change a row, as one test does, without affecting the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/CharacterRecord.h"
#include "equipment/ItemCard.h"
#include "equipment/Wearable.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// Judging by the cases, grey marks an item meant for another class and red marks a class match
// with something short.
constexpr Colour kGreyColour{128, 128, 128};
constexpr Colour kRedColour{255, 0, 0};

struct WearCase {
  const char* what;
  std::uint16_t item;
  std::uint8_t cls, level;
  std::uint16_t str, intl, dex;
  std::uint8_t upgrade, slots;
  const char* text;
  bool canWear;
  Colour colour;
};

class WearableTest : public ::testing::Test {
 protected:
  WearableTest() { BuildAllTables(db); }

  // Starts from DefaultCharacter and overrides only the class, the level and the three stats, so
  // every other field keeps its default.
  static CharacterType Character(const WearCase& c) {
    CharacterType who = DefaultCharacter();
    who.Class = c.cls;
    who.Level = c.level;
    who.STR = c.str;
    who.INT = c.intl;
    who.DEX = c.dex;
    return who;
  }

  // The text is compared through SourceText, with the class name taken from the database for this
  // character.
  void Check(const WearCase& c) {
    SCOPED_TRACE(c.what);
    const CharacterType who = Character(c);
    UpgradeState state;
    state.Upgrade = c.upgrade;
    state.SlotCount = c.slots;
    // The upgrade state goes into the judgement, so upgrades can raise the needs, as the +7 cases
    // show.
    const Wearability wear = WhoCanWear(db, c.item, who, state);
    EXPECT_EQ(WearText(wear, WearerClassName(db, who)).SourceText(), c.text);
    EXPECT_EQ(wear.CanWear(), c.canWear);
    EXPECT_EQ(WearColour(wear), c.colour);
  }

  GameDatabase db;
};

// Rows and requirements as the equipment table gives them: 1 "Great Sword" (STR 26, INT 3,
// DEX 3), 10 "Mithril Great Sword" (level 115; 540, 60, 60), 89 "Shineguard Gauntlet (WA)"
// (level 99; Warrior 367, 46, 92; none for the Force Shielder), 21 "Blade" (Blader 17, 3, 12;
// Force Shielder 15, 12, 6).
TEST_F(WearableTest, JudgesTheClassTheLevelAndTheStatsAsTheCardColoursThem) {
  // Shortfalls are the need minus what the character has. Item 10 needs STR 540, so a character
  // with 500 is 40 short, and level 98 against 99 is 1 short.
  const WearCase cases[] = {
      {"another class", 1, 3, 50, 500, 500, 500, 0, 0, "без уровня, не для Wizard", false,
       kGreyColour},
      {"the variant of the other class", 89, 5, 120, 999, 999, 999, 0, 0,
       "ур. 99, не для Force Shielder", false, kGreyColour},
      {"a class the tables lack", 1, 9, 50, 500, 500, 500, 0, 0, "без уровня, не для этого класса",
       false, kGreyColour},
      {"the level short", 10, 1, 100, 600, 60, 60, 0, 0, "ур. 115, не хватает: уровень 15", false,
       kRedColour},
      {"a stat short", 10, 1, 120, 500, 60, 60, 0, 0, "ур. 115, не хватает: STR 40", false,
       kRedColour},
      {"everything short, the level first", 89, 1, 98, 0, 0, 0, 0, 0,
       "ур. 99, не хватает: уровень 1, STR 367, INT 46, DEX 92", false, kRedColour},
      {"exactly met", 10, 1, 115, 540, 60, 60, 0, 0, "ур. 115, можно надеть", true, kWhite},
      {"no level asked", 1, 1, 1, 26, 3, 3, 0, 0, "без уровня, можно надеть", true, kWhite},
      {"the second class of a kind", 21, 5, 1, 15, 11, 6, 0, 0, "без уровня, не хватает: INT 1",
       false, kRedColour},
      // Level 0 of a damaged record reads as 1, as the character page shows it.
      {"level 0 reads as 1", 89, 1, 0, 999, 999, 999, 0, 0, "ур. 99, не хватает: уровень 98", false,
       kRedColour},
      {"level above 150 reads as 150", 10, 1, 200, 999, 999, 999, 0, 0, "ур. 115, можно надеть",
       true, kWhite},
      // +7 with two slots: STR 98, INT 11, DEX 11 on the card.
      {"the upgrades raise the needs", 1, 1, 1, 97, 11, 11, 7, 2, "без уровня, не хватает: STR 1",
       false, kRedColour},
      {"the upgrades met", 1, 1, 1, 98, 11, 11, 7, 2, "без уровня, можно надеть", true, kWhite},
  };
  for (const WearCase& c : cases) Check(c);
}

TEST_F(WearableTest, AnItemWithoutRequirementsFitsEveryone) {
  // Its kind names no class, so the card shows no class and no requirement block.
  db.Equipment.Row(1).Req = {};
  // With the requirements cleared, classes 1, 3 and 6 all get the same text, verdict and white
  // colour.
  for (const std::uint8_t cls : {1, 3, 6})
    Check({"no requirements", 1, cls, 1, 0, 0, 0, 0, 0, "без уровня, можно надеть", true, kWhite});
  const Wearability wear = WhoCanWear(db, 1, DefaultCharacter());
  // The call without a state expects level 0, the flag true and an empty shortfall list.
  EXPECT_EQ(wear, (Wearability{0, true, {}}));
}

TEST_F(WearableTest, TheShortfallsSayWhatAndHowMuch) {
  CharacterType warrior = DefaultCharacter();
  warrior.Level = 98;
  warrior.STR = 367;
  warrior.DEX = 90;
  // Only unmet needs are listed, in the order level, INT, DEX: level 98 against 99 leaves 1 and
  // DEX 90 against 92 leaves 2, while STR 367 is met and does not appear.
  EXPECT_EQ(
      WhoCanWear(db, 89, warrior),
      (Wearability{
          99,
          true,
          {{Shortfall::Need::Level, 1}, {Shortfall::Need::INT, 46}, {Shortfall::Need::DEX, 2}}}));
}

TEST_F(WearableTest, ARowTheTablesLackIsForNoOne) {
  // Row 0, row 193 and the largest 16-bit row all give a verdict of no and level 0.
  for (const std::uint16_t row : {0, 193, 65535}) {
    const Wearability wear = WhoCanWear(db, row, DefaultCharacter());
    EXPECT_FALSE(wear.CanWear()) << row;
    EXPECT_EQ(wear.Level, 0) << row;
  }
}

}  // namespace
}  // namespace velmora
