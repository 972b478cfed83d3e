#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FixedMetrics.h"
#include "equipment/EquipmentTree.h"
#include "equipment/ItemCard.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

using testing::FixedMetrics;

// The card's colours typed from its colour table, so that a wrong constant in the card's code
// cannot agree with its own test.
constexpr Colour kTextBlack{0, 0, 0};
constexpr Colour kTextWhite{255, 255, 255};
constexpr Colour kTextGrey{128, 128, 128};
constexpr Colour kTextRed{255, 0, 0};
// Colour of a craft bonus line, such as "1slot Item Drop 1.4 times".
constexpr Colour kCraftLine{255, 200, 0};

class ItemCardTest : public ::testing::Test {
 protected:
  // Each test gets its own fully built database. imageIndex starts empty, so unless a test sets
  // entries, the equipment picture uses entry 0.
  ItemCardTest() { BuildAllTables(db); }

  GameDatabase db;
  ImageIndexes<std::uint8_t> imageIndex;

  static CharacterType Character(std::uint8_t cls, std::uint16_t str, std::uint16_t intl,
                                 std::uint16_t dex) {
    CharacterType c;
    c.Class = cls;
    c.STR = str;
    c.INT = intl;
    c.DEX = dex;
    return c;
  }
  // By default the character is class 1 with 999 in every stat. Tests that check requirement
  // colours or exact positions pass their own character.
  ItemCard Card(std::uint16_t item, const UpgradeState& state,
                const CharacterType& current = Character(1, 999, 999, 999)) {
    return LayoutItemCard(db, imageIndex, item, state, current, metrics_);
  }
  // Keeps only DrawText strings, in drawing order, so fills and pictures don't affect the
  // comparisons.
  static std::vector<std::string> Texts(const DrawList& ops) {
    std::vector<std::string> texts;
    for (const DrawOp& op : ops)
      if (const auto* text = std::get_if<DrawText>(&op)) texts.push_back(text->Text);
    return texts;
  }
  static std::vector<DrawPicture> Pictures(const DrawList& ops, PictureSource source) {
    std::vector<DrawPicture> pictures;
    for (const DrawOp& op : ops)
      if (const auto* picture = std::get_if<DrawPicture>(&op); picture && picture->Source == source)
        pictures.push_back(*picture);
    return pictures;
  }
  // Needs an exact match, so requirement pieces must keep their trailing spaces, e.g. "STR: 26  ".
  static const DrawText* Find(const DrawList& ops, const std::string& text) {
    for (const DrawOp& op : ops)
      if (const auto* t = std::get_if<DrawText>(&op); t && t->Text == text) return t;
    return nullptr;
  }

  // The hand-worked positions below depend on these two numbers.
  FixedMetrics metrics_{7, 14};
};

// Options and extended flags fill slots from index 1 upward; index 0 is never written. Lists
// shorter than count leave the later slots at their defaults.
UpgradeState Slots(std::uint8_t count, std::initializer_list<std::uint8_t> options = {},
                   std::initializer_list<std::uint8_t> extended = {}) {
  UpgradeState s;
  s.SlotCount = count;
  int k = 1;
  for (std::uint8_t o : options) s.SlotOption[k++] = o;
  k = 1;
  for (std::uint8_t e : extended) s.SlotExtended[k++] = e;
  return s;
}

// The plain "Great Sword", laid out with 7-pixel characters and 14-pixel lines: every
// operation in order, positions worked out by hand from the card's rules.
TEST_F(ItemCardTest, PlainGreatSwordEveryOperation) {
  const ItemCard card = Card(1, {}, Character(1, 26, 3, 3));
  // "Attack: 9" is 63 pixels, so (265 - 63) / 2 + 135 = 236. The requirement pieces total 63 + 56
  // + 42 = 161, which puts them at 187, 250 and 306.
  const DrawList expected = {
      FillRect{0, 0, 400, 400, kTextBlack},
      DrawText{229, 10, "Great Sword", kTextWhite},  // (265 - 77) / 2 + 135
      DrawText{236, 39, "Attack: 6", kTextWhite},    // 10 + 19, then the gap of 10
      DrawText{239, 58, "Magic: 4", kTextWhite},
      DrawText{229, 77, "Hit Rate: 8", kTextWhite},
      DrawText{243, 106, "Warrior", kTextWhite},  // 96 + 10
      DrawText{187, 125, "STR: 26  ", kTextWhite},
      DrawText{250, 125, "INT: 3  ", kTextWhite},
      DrawText{306, 125, "DEX: 3", kTextWhite},
      DrawPicture{0, 0, PictureSource::Equipment, 0},
  };
  // Compares every operation in order, so an extra, missing or reordered op fails. The picture
  // comes after all the text.
  EXPECT_EQ(card.Ops, expected);
  EXPECT_TRUE(card.Catalysts.empty());
}

TEST_F(ItemCardTest, NoItemGivesTheBlackCardOnly) {
  const DrawList expected = {FillRect{0, 0, 400, 400, kTextBlack}};
  // Slot options don't matter for item 0; only the black fill is drawn.
  EXPECT_EQ(Card(0, Slots(2, {3, 3})).Ops, expected);
}

// The name colour is checked on op 1, the name text, since the black fill is op 0.
struct CardCase {
  const char* label;
  std::uint16_t item;
  UpgradeState state;
  std::vector<std::string> texts;  // every text in drawing order
  Colour nameColour;
};

UpgradeState Crafted(std::uint8_t upgrade, std::uint8_t craft, std::uint8_t line,
                     std::uint8_t level) {
  UpgradeState s;
  s.Upgrade = upgrade;
  s.Craft = craft;
  s.CraftLine = line;
  s.CraftLevel = level;
  return s;
}

// Takes the state by value and returns a changed copy.
UpgradeState WithUpgrade(UpgradeState s, std::uint8_t upgrade) {
  s.Upgrade = upgrade;
  return s;
}

class CardCases : public ItemCardTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardCases, TextsAndNameColour) {
  const CardCase& c = GetParam();
  const ItemCard card = Card(c.item, c.state);
  EXPECT_EQ(Texts(card.Ops), c.texts);
  // at(1) throws rather than reading past the end if the card has fewer than two ops.
  const auto* name = std::get_if<DrawText>(&card.Ops.at(1));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Colour, c.nameColour);
}

// The name colours follow the NameColour table. Two slots at +7 give {0, 100, 255}; the Luck craft
// at +1 with no slots gives {255, 150, 200}. STR 98 is 26 + 9 * 8: seven upgrade steps plus one
// for the slots.
INSTANTIATE_TEST_SUITE_P(
    Examples, CardCases,
    ::testing::Values(
        CardCase{"GreatSwordPlus7TwoSlots",
                 1,
                 WithUpgrade(Slots(2), 7),
                 {"Great Sword +7", "Attack: 84", "Magic: 43", "Hit Rate: 320", "Warrior",
                  "STR: 98  ", "INT: 11  ", "DEX: 11"},
                 {0, 100, 255}},
        CardCase{"MithrilGreatSwordDoubled",
                 10,
                 WithUpgrade({}, 1),
                 {"Mithril Great Sword +1", "Level 115 or above", "Attack: 234", "Magic: 115",
                  "Hit Rate: 914", "Warrior", "STR: 549  ", "INT: 61  ", "DEX: 61"},
                 {255, 255, 255}},
        CardCase{"ShineguardGauntletWarriorOnly",
                 89,
                 {},
                 {"Shineguard Gauntlet (WA)", "Warrior only", "Level 99 or above", "Defense: 80",
                  "Defense Rate: 99", "Warrior", "STR: 367  ", "INT: 46  ", "DEX: 92"},
                 {255, 255, 255}},
        CardCase{"BladeAttackFoldsIntoItsLine",
                 21,
                 Slots(2, {3, 3}),
                 {"Blade", "Attack: 9+8", "Magic: 7", "Hit Rate: 28", "Blader", "STR: 23  ",
                  "INT: 4  ", "DEX: 16", "Force Shielder", "STR: 20  ", "INT: 16  ", "DEX: 8"},
                 {200, 200, 255}},
        CardCase{"CriticalDamageLimitedAndBound",
                 21,
                 Slots(3, {11, 11, 11}, {1, 1, 0}),
                 {"Blade", "Bind Item", "Attack: 9", "Magic: 7", "Hit Rate: 28",
                  "Critical Dmg. inc. +15%", "Blader", "STR: 23  ", "INT: 4  ", "DEX: 16",
                  "Force Shielder", "STR: 20  ", "INT: 16  ", "DEX: 8"},
                 {200, 200, 255}},
        CardCase{
            "AttackOnGlovesHasItsOwnLine",
            61,
            Slots(1, {3}),
            {"Armourgloves", "Defense: 8", "Defense Rate: 8", "Attack +4", "Warrior", "STR: 31  ",
             "INT: 4  ", "DEX: 8", "Force Shielder", "STR: 20  ", "INT: 16  ", "DEX: 8"},
            {200, 200, 255}},
        CardCase{"LuckCraftLineInTenths",
                 21,
                 Crafted(1, 5, 2, 2),
                 {"Blade +1", "Attack: 6", "Magic: 5", "Hit Rate: 16", "1slot Item Drop 1.4 times",
                  "Blader", "STR: 23  ", "INT: 4  ", "DEX: 16", "Force Shielder", "STR: 20  ",
                  "INT: 16  ", "DEX: 8"},
                 {255, 150, 200}}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.label); });

// One line of a card, and the lines it must not show (an option folded into a base value has
// no line of its own).
struct LineCase {
  const char* label;
  std::uint16_t item;
  UpgradeState state;
  std::string line;
  std::vector<std::string> absent;
};

// Mixes the fixture's helpers with a LineCase parameter.
class CardLines : public ItemCardTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CardLines, ShowsTheLine) {
  const LineCase& c = GetParam();
  const std::vector<std::string> texts = Texts(Card(c.item, c.state).Ops);
  // Each absent text must match no drawn text. This is how an option folded into a base value is
  // shown to have no line of its own.
  EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end()) << c.line;
  for (const std::string& text : c.absent)
    EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

// Rows: 1 "Great Sword" (kind 1; with slots Attack 18, Magic 10, Hit Rate 56), 21 "Blade"
// (kind 3; with slots 9, 7, 28), 62 "Armourboots" (kind 7; with slots Defense 8, Defense Rate 8).
INSTANTIATE_TEST_SUITE_P(
    Edges, CardLines,
    ::testing::Values(
        LineCase{"FleeRateIsTheLastOptionRow", 62, Slots(1, {34}), "Flee Rate +1%", {}},
        LineCase{"FleeRateExtended", 62, Slots(1, {34}, {1}), "Flee Rate +2%", {}},
        // Line 3 at craft level 1 is 24 tenths; level 3 of line 1 would be 15.
        LineCase{
            "CraftValueByLineThenLevel", 21, Crafted(0, 5, 3, 1), "2slot Item Drop 2.4 times", {}},
        // Line 1 at craft level 4 is 8; a fourth line does not exist.
        LineCase{"CraftValueOfTheLastLevel", 21, Crafted(3, 1, 1, 4), "Attack +8", {}},
        LineCase{"TwoHandedAttackFolds", 1, Slots(1, {4}), "Attack: 18+8", {"Attack +8"}},
        LineCase{"OneHandedMagicFolds", 21, Slots(1, {5}), "Magic: 7+4", {"Magic +4"}},
        LineCase{"TwoHandedMagicFolds", 1, Slots(1, {6}), "Magic: 10+8", {"Magic +8"}},
        LineCase{"OneHandedHitRateFolds", 21, Slots(1, {7}), "Hit Rate: 28+50", {"Hit Rate +50"}},
        LineCase{"TwoHandedHitRateFolds", 1, Slots(1, {8}), "Hit Rate: 56+100", {"Hit Rate +100"}},
        LineCase{"ArmourDefenseFolds", 62, Slots(1, {9}), "Defense: 8+2", {"Defense +2"}},
        LineCase{"ArmourDefenseRateFolds",
                 62,
                 Slots(1, {10}),
                 "Defense Rate: 8+20",
                 {"Defense Rate +20"}},
        LineCase{"DefenseOnAWeaponHasItsOwnLine", 1, Slots(1, {9}), "Defense +2", {"Attack: 18+2"}},
        LineCase{"OneSlotDropInTenths", 1, Slots(1, {32}), "1slot Item Drop 1.2times", {}},
        LineCase{
            "OneSlotDropExtendedInTenths", 1, Slots(1, {32}, {1}), "1slot Item Drop 1.8times", {}},
        LineCase{
            "TwoSlotDropAddsUpInTenths", 1, Slots(2, {33, 33}), "2slot Item Drop 5.0times", {}},
        // 80 + 80 + 50 = 210, limited to 180; without the extended values it would be 150.
        LineCase{"ExtendedValuesReachTheLimit",
                 62,
                 Slots(3, {1, 1, 1}, {1, 1, 0}),
                 "HP +180",
                 {"HP +150"}},
        LineCase{"ExtendedValuesBelowTheLimit", 62, Slots(2, {1, 1}, {1, 1}), "HP +160", {}},
        // 15 + 15 = 30, the limit; without the extended values 20.
        LineCase{"ExtendedCriticalDamageOfTwoHanded",
                 1,
                 Slots(2, {12, 12}, {1, 1}),
                 "Critical Dmg. inc. +30%",
                 {"Critical Dmg. inc. +20%"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.label); });

TEST_F(ItemCardTest, ColoursOfTheBoundAndCraftLines) {
  // "Blade" with an extended slot and the craft bonus "Luck", line 2 at "+1".
  UpgradeState s = Crafted(1, 5, 2, 2);
  s.SlotCount = 1;
  s.SlotExtended[1] = 1;
  const ItemCard card = Card(21, s, Character(2, 29, 5, 19));
  // Checks colours for one slot with the Luck craft at +1. The name is {255, 150, 255}, and the
  // extended slot adds the grey "Bind Item". The Blader DEX of 19 is below the 20 needed, so that
  // piece is red. Force Shielder isn't the character's class, so its name is red and its pieces
  // grey.
  const struct {
    const char* text;
    Colour colour;
  } lines[] = {{"Blade +1", {255, 150, 255}},
               {"Bind Item", kTextGrey},
               {"1slot Item Drop 1.4 times", kCraftLine},
               {"Blader", kTextWhite},
               {"STR: 29  ", kTextWhite},
               {"DEX: 20", kTextRed},
               {"Force Shielder", kTextRed},
               {"STR: 25  ", kTextGrey}};
  for (const auto& line : lines) {
    const DrawText* text = Find(card.Ops, line.text);
    ASSERT_NE(text, nullptr) << line.text;
    EXPECT_EQ(text->Colour, line.colour) << line.text;
  }
}

TEST_F(ItemCardTest, SlotIconsSitRightOfThePictureColumn) {
  const ItemCard two = Card(1, WithUpgrade(Slots(2), 7));
  const std::vector<DrawPicture> icons = Pictures(two.Ops, PictureSource::Force);
  ASSERT_EQ(icons.size(), 2u);
  // Icons are 38 pixels wide and 43 apart. Two icons span 81 pixels, so the first starts at (265 -
  // 81) / 2 + 135 = 227.
  EXPECT_EQ(icons[0].X, 227);
  EXPECT_EQ(icons[1].X, 270);
  EXPECT_EQ(icons[0].Index, 0);  // empty slots show the black square
  EXPECT_EQ(icons[0].Y, 96);     // under the three value lines
  // The requirement block starts below the 38-pixel icon row plus the gap of 10.
  EXPECT_EQ(Find(two.Ops, "Warrior")->Y, 96 + 38 + 10);

  // Three slots: the icons of the options' buttons; "Hit Rate" on a two-handed sword is button 7.
  const std::vector<DrawPicture> three =
      Pictures(Card(1, Slots(3, {4, 8, 0})).Ops, PictureSource::Force);
  ASSERT_EQ(three.size(), 3u);
  // Three icons span 38 * 3 + 5 * 2 = 124 pixels.
  EXPECT_EQ(three[0].X, 205);  // (265 - 124) / 2 + 135
  EXPECT_EQ(three[0].Index, 4);
  EXPECT_EQ(three[1].Index, 7);
  EXPECT_EQ(three[2].Index, 0);
}

TEST_F(ItemCardTest, TallTextCentresThePictureBesideIt) {
  // Blade with three option lines, a craft line and two requirement blocks is taller than the
  // picture: the picture's top is half of what the text exceeds it by.
  const ItemCard card = Card(21, []() {
    UpgradeState s = Slots(3, {13, 16, 18});
    s.Craft = 1;
    s.CraftLine = 1;
    s.CraftLevel = 1;
    return s;
  }());
  const DrawText* last = Find(card.Ops, "DEX: 8");
  ASSERT_NE(last, nullptr);
  const int bottom = last->Y + 14;  // y after the block, less the gap of 10
  ASSERT_GE(bottom, 190);
  const std::vector<DrawPicture> picture = Pictures(card.Ops, PictureSource::Equipment);
  ASSERT_EQ(picture.size(), 1u);
  // The picture is 190 high, and its top is the integer half of the excess.
  EXPECT_EQ(picture[0].Y, (bottom - 190) / 2);
}

// The picture is the item's own entry of the equipment list, whatever its neighbours show.
TEST_F(ItemCardTest, PictureIsTheEntryOfTheItemsRow) {
  // Sets entries for the item's row and both neighbours, so taking a neighbour's entry would show
  // as 4 or 11 instead of 9.
  imageIndex.Set(20, 4);
  imageIndex.Set(21, 9);
  imageIndex.Set(22, 11);
  const std::vector<DrawPicture> picture =
      Pictures(Card(21, UpgradeState{}).Ops, PictureSource::Equipment);
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_EQ(picture[0].Index, 9);
  // A row whose picture did not load shows the placeholder, entry 0.
  EXPECT_EQ(Pictures(Card(23, UpgradeState{}).Ops, PictureSource::Equipment)[0].Index, 0);
}

TEST_F(ItemCardTest, RequirementColoursFollowTheCurrentCharacter) {
  // Blade: Blader needs 17/3/12, Force Shielder 15/12/6.
  struct Case {
    CharacterType who;
    Colour blader, str, intl, dex, shielder, shielderPieces;
  };
  // Per case: class name, three pieces, other class name, its pieces. A piece is red when the stat
  // is below the need, white when met for the character's class, and grey under a class the
  // character isn't.
  const Case cases[] = {
      {Character(2, 17, 3, 12), kTextWhite, kTextWhite, kTextWhite, kTextWhite, kTextRed,
       kTextGrey},
      {Character(2, 16, 3, 12), kTextWhite, kTextRed, kTextWhite, kTextWhite, kTextRed, kTextGrey},
      {Character(2, 17, 2, 11), kTextWhite, kTextWhite, kTextRed, kTextRed, kTextRed, kTextGrey},
      {Character(1, 999, 999, 999), kTextRed, kTextGrey, kTextGrey, kTextGrey, kTextRed, kTextGrey},
  };
  for (const Case& c : cases) {
    const ItemCard card = Card(21, {}, c.who);
    std::vector<const DrawText*> texts;
    for (const DrawOp& op : card.Ops)
      if (const auto* t = std::get_if<DrawText>(&op)) texts.push_back(t);
    // Twelve texts: name, three value lines, then two blocks of class name plus three pieces.
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[4]->Colour, c.blader);
    EXPECT_EQ(texts[5]->Colour, c.str);
    EXPECT_EQ(texts[6]->Colour, c.intl);
    EXPECT_EQ(texts[7]->Colour, c.dex);
    EXPECT_EQ(texts[8]->Colour, c.shielder);
    for (int k = 9; k <= 11; ++k) EXPECT_EQ(texts[k]->Colour, c.shielderPieces);
    // The pieces follow one another on one line.
    EXPECT_EQ(texts[6]->X, texts[5]->X + metrics_.Width(texts[5]->Text));
    EXPECT_EQ(texts[6]->Y, texts[5]->Y);
  }
}

TEST_F(ItemCardTest, RequirementsRiseWithUpgradeAndOneMoreStepWithSlots) {
  // Great Sword +3: 26 + 9 * 3; with slots 26 + 9 * 4.
  EXPECT_NE(Find(Card(1, WithUpgrade({}, 3)).Ops, "STR: 53  "), nullptr);
  EXPECT_NE(Find(Card(1, WithUpgrade(Slots(1), 3)).Ops, "STR: 62  "), nullptr);
}

TEST_F(ItemCardTest, NameColourTable) {
  const Colour expected[2][2][4] = {
      {{{255, 255, 255}, {200, 255, 150}, {255, 255, 0}, {200, 200, 0}},
       {{255, 150, 200}, {255, 75, 150}, {200, 0, 100}, {150, 0, 50}}},
      {{{200, 200, 255}, {150, 150, 255}, {100, 100, 255}, {0, 100, 255}},
       {{255, 150, 255}, {200, 100, 225}, {150, 50, 200}, {100, 0, 175}}}};
  // Index by slots present, craft present, and upgrade / 2. For example, one slot with craft 3 at
  // +5 expects [1][1][2] = {150, 50, 200}.
  for (int slots = 0; slots <= 1; ++slots)
    for (int craft = 0; craft <= 1; ++craft)
      for (int upgrade = 0; upgrade <= 7; ++upgrade) {
        UpgradeState s;
        s.SlotCount = static_cast<std::uint8_t>(slots);
        s.Craft = static_cast<std::uint8_t>(craft * 3);
        s.Upgrade = static_cast<std::uint8_t>(upgrade);
        EXPECT_EQ(NameColour(s), expected[slots][craft][upgrade / 2]) << slots << craft << upgrade;
      }
}

TEST_F(ItemCardTest, UpgradeStepsTable) {
  // One step per level up to +5, then 7 at +6 and 11 at +7.
  const int expected[] = {0, 1, 2, 3, 4, 5, 7, 11};
  for (int upgrade = 0; upgrade <= 7; ++upgrade)
    EXPECT_EQ(UpgradeSteps(upgrade), expected[upgrade]);
}

TEST_F(ItemCardTest, CatalystsOfEverySlotInOrder) {
  // HP in both slots of grade-5 boots: the six helms of grades 4 and 5, listed twice.
  const std::uint16_t boots = FindItem(db, "Bluestin Armourboots");
  ASSERT_NE(boots, 0);
  const std::vector<std::string> helms = {"Shadowsteel Armourhelm", "Bluestin Armourhelm",
                                          "Aramid Battlehelm",      "Bluestin Battlehelm",
                                          "Aramid Martialhelm",     "Bluestin Martialhelm"};
  std::vector<std::string> twice = helms;
  twice.insert(twice.end(), helms.begin(), helms.end());
  // Catalysts are listed slot by slot, in slot order. HP's list appears once per HP slot.
  EXPECT_EQ(Card(boots, Slots(2, {1, 1})).Catalysts, twice);
  // MP's catalyst code matches no item, and option 0 has no catalyst, so the list is empty.
  EXPECT_EQ(Card(boots, Slots(2, {2, 0})).Catalysts, std::vector<std::string>{});  // MP
}

TEST_F(ItemCardTest, OutOfRangeStateStaysInsideTheTables) {
  // Numbers no control produces, as a damaged history entry could carry them.
  UpgradeState s;
  s.Upgrade = 200;
  s.SlotCount = 9;
  // These brace lists fill from index 0, which Slots never writes. That puts 35 and 3 in slots 1
  // and 2, with the extended flag set on both.
  s.SlotOption = {{250, 35, 3}};
  s.SlotExtended = {{7, 1, 1}};
  s.Craft = 99;
  s.CraftLine = 9;
  s.CraftLevel = 0;
  const ItemCard card = Card(21, s);
  // SlotCount 9 still draws three icons.
  EXPECT_EQ(Pictures(card.Ops, PictureSource::Force).size(), 3u);
  EXPECT_NE(Find(card.Ops, "Attack: 42+10"), nullptr);  // 3 + 3 * (11 + 2), extended Attack

  s.Craft = 5;  // "Luck" has three lines: line 9 and level 0 draw no craft line
  for (const std::string& text : Texts(Card(21, s).Ops))
    EXPECT_EQ(text.find("Drop"), std::string::npos);
  EXPECT_EQ(Card(500, s).Ops.size(), 1u);  // a row above the table: the black card
}

TEST(AmountFormat, WholeAndTenths) {
  // With the flag set, the value is tenths: 14 gives "1.4". A leading "0." is kept for 5, and a
  // trailing ".0" for 40.
  EXPECT_EQ(FormatAmount(15, false), "15");
  EXPECT_EQ(FormatAmount(14, true), "1.4");
  EXPECT_EQ(FormatAmount(40, true), "4.0");
  EXPECT_EQ(FormatAmount(5, true), "0.5");
}

}  // namespace
}  // namespace velmora
