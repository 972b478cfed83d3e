#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FixedMetrics.h"
#include "character/StatFormulas.h"
#include "character/StatInput.h"
#include "equipment/CardContent.h"
#include "equipment/ItemCard.h"
#include "gamedb/GameDatabase.h"
#include "loadout/Loadout.h"
#include "loadout/LoadoutPlan.h"
#include "loadout/LoadoutView.h"

namespace velmora {
namespace {

using Outcome = StatPlan::Outcome;
using Stats = std::array<std::uint16_t, 3>;  // STR, INT, DEX

// Equipment rows used below.
constexpr std::uint16_t kGreatSword = 1;
constexpr std::uint16_t kMithrilGreatSword = 10;
constexpr std::uint16_t kLapisOrb = 48;
constexpr std::uint16_t kArmourgloves = 61;
constexpr std::uint16_t kMithrilPlateWA = 100;
constexpr std::uint16_t kMithrilGauntletFS = 101;
constexpr std::uint16_t kOsmiumMartialgloves = 173;  // boots 174, helm 175, suit 176
constexpr std::uint16_t kMithrilHandsWI = 189;

SharedItem At(std::uint16_t row, std::uint8_t upgrade = 0, std::uint8_t slots = 0) {
  SharedItem item{row, {}};
  item.State.Upgrade = upgrade;
  item.State.SlotCount = slots;
  return item;
}

Loadout Of(const GameDatabase& db, const std::vector<SharedItem>& items) {
  Loadout loadout;
  for (const SharedItem& item : items) EXPECT_NE(PutIntoLoadout(loadout, db, item), 0) << item.Item;
  return loadout;
}

Stats Plain(const OneBased<std::uint16_t, 3>& v) { return {v[1], v[2], v[3]}; }

// What the view says, as it reads in the source language: a counted %n is the bare number with
// the source's form ("свободно 3 очков"); the Russian forms are the translation's, checked on
// the page (tests/ui/LoadoutPageTest.cpp).
std::vector<std::string> Texts(const std::vector<Phrase>& phrases) {
  std::vector<std::string> texts;
  for (const Phrase& phrase : phrases) texts.push_back(phrase.SourceText());
  return texts;
}

// A row of the slot table with every text as it reads in the source language.
LoadoutView::Row AsRead(LoadoutView::Row row) {
  const auto read = [](Phrase& text) { text = Phrase::Plain(text.SourceText()); };
  read(row.Part);
  read(row.Item);
  read(row.Use.Text);
  for (int k = 1; k <= 3; ++k) read(row.Req[k].Text);
  return row;
}

CharacterType Character(std::uint8_t cls, std::uint8_t sword, std::uint8_t magic, Stats stats) {
  CharacterType c = DefaultCharacter();
  c.Class = cls;
  c.SwordRank = sword;
  c.MagicRank = magic;
  c.STR = stats[0];
  c.INT = stats[1];
  c.DEX = stats[2];
  return c;
}

// The shipped tables with one change made for a case; none for most.
using Change = std::function<void(GameDatabase&)>;

GameDatabase Tables(const Change& change = {}) {
  GameDatabase db;
  BuildAllTables(db);
  if (change) change(db);
  return db;
}

Change FirstClassReq(std::uint16_t row, Stats req) {
  return [row, req](GameDatabase& db) {
    for (int k = 1; k <= 3; ++k) db.Equipment.Row(row).Req[1][k] = req[k - 1];
  };
}

Change MinLevel(std::uint16_t row, std::uint16_t level) {
  return [row, level](GameDatabase& db) { db.Equipment.Row(row).MinLevel = level; };
}

// A Warrior whose STR (and DEX) grow with the level, so that its base values, not its points,
// run into the 16-bit and 9999 limits.
Change WarriorGrowth(float str, float dex, const Change& also = {}) {
  return [=](GameDatabase& db) {
    db.CharacterClasses.Row(1).Growth[1] = str;
    db.CharacterClasses.Row(1).Growth[3] = dex;
    if (also) also(db);
  };
}

// Who the plan is for: class, sword rank, magic rank.
struct Who {
  std::uint8_t cls, sword, magic;
};

// What the loadout asks of the class: the highest STR, INT, DEX, the highest item level, the
// parts not for the class.
struct Asks {
  Stats needs;
  std::uint16_t minLevel;
  std::vector<int> notForClass;
};

struct Expected {
  Outcome outcome;
  int level;
  Stats stats;
  int free;
  long long missing;
};

struct PlanCase {
  const char* what;
  Change change;
  std::vector<SharedItem> items;
  Who who;
  Asks asks;
  Expected plan;
};

// Every figure worked out by hand from the rows of the equipment, class and rank tables.
// A Warrior's base at level L is 24/3/8 (no growth), a Wizard's 3/26/6; ranks add the sums of
// their bonus rows (sword: STR and DEX; magic: INT and DEX): 0, 4, 10, 18, 28, ... 96. The
// levels above 1 bring 5 points each: level L is the lowest with 5 x (L - 1) >= what the stats
// are raised by, and not below the highest item level.
// clang-format off
const PlanCase kPlans[] = {
    // 612 = 540 + 9 x 8 (upgrade 7, +1 for the slots); 68 = 60 + 1 x 8. Raised from 24/3/8:
    // 588 + 65 + 60 = 713; 5 x 142 = 710 < 713 <= 715 = 5 x 143: level 144; 715 - 713 = 2.
    {"Warrior Novice/Novice, Mithril Great Sword +7, two slots", {},
     {At(kMithrilGreatSword, 7, 2)}, {1, 1, 1},
     {{612, 68, 68}, 115, {}}, {Outcome::Ready, 144, {612, 68, 68}, 2, 0}},
    // Expert sword rank: STR and DEX +18, base 42/3/26. 570 + 65 + 42 = 677;
    // 5 x 135 = 675 < 677 <= 680: level 137; budget 35 + 680 + 36 = 751, 751 - 748 = 3.
    {"the same with the sword rank Expert", {},
     {At(kMithrilGreatSword, 7, 2)}, {1, 4, 1},
     {{612, 68, 68}, 115, {}}, {Outcome::Ready, 137, {612, 68, 68}, 3, 0}},
    // A.Expert magic rank: INT and DEX +28, base 24/31/36. 588 + 37 + 32 = 657;
    // 5 x 131 = 655 < 657 <= 660: level 133; budget 35 + 660 + 56 = 751, 751 - 748 = 3.
    {"the same with the magic rank A.Expert", {},
     {At(kMithrilGreatSword, 7, 2)}, {1, 1, 5},
     {{612, 68, 68}, 115, {}}, {Outcome::Ready, 133, {612, 68, 68}, 3, 0}},
    // Transcender twice: base 120/99/200. Raised 492 only (INT and DEX above the needs), which
    // level 100 has; the sword's level 115 decides. Budget 35 + 570 + 192 + 192 = 989;
    // 612 + 99 + 200 = 911; 989 - 911 = 78.
    {"the item level decides with both ranks Transcender", {},
     {At(kMithrilGreatSword, 7, 2)}, {1, 10, 10},
     {{612, 68, 68}, 115, {}}, {Outcome::Ready, 115, {612, 99, 200}, 78, 0}},
    // 26/3/3 against 24/3/8: STR +2, which level 2 brings; 40 - 37 = 3.
    {"a Great Sword at level 2", {},
     {At(kGreatSword)}, {1, 1, 1},
     {{26, 3, 3}, 0, {}}, {Outcome::Ready, 2, {26, 3, 8}, 3, 0}},
    // 23/3/6 is within 24/3/8: level 1, nothing free.
    {"Armourgloves at level 1", {},
     {At(kArmourgloves)}, {1, 1, 1},
     {{23, 3, 6}, 0, {}}, {Outcome::Ready, 1, {24, 3, 8}, 0, 0}},
    // Osmium Martialset, Wizard's requirements (second class, steps 1/9/1):
    //   gloves +3:           38/342/38 + 3 steps = 41/369/41
    //   boots +0, one slot:  40/358/40 + 1 step  = 41/367/41
    //   helm +5, two slots:  42/374/42 + 6 steps = 48/428/48
    //   suit +7:             43/390/43 + 7 steps = 50/453/50
    // Lapis Orb +4, one slot (first class, steps 1/8/2): 49/389/97 + 5 steps = 54/429/107.
    // Highest: 54/453/107. Regular magic rank: base 3/36/16; 51 + 417 + 91 = 559;
    // 5 x 111 = 555 < 559 <= 560: level 113; budget 35 + 560 + 20 = 615; 615 - 614 = 1.
    {"Wizard in an Osmium Martialset with a Lapis Orb", {},
     {At(kOsmiumMartialgloves, 3), At(kOsmiumMartialgloves + 1, 0, 1),
      At(kOsmiumMartialgloves + 2, 5, 2), At(kOsmiumMartialgloves + 3, 7), At(kLapisOrb, 4, 1)},
     {3, 1, 3},
     {{54, 453, 107}, 0, {}}, {Outcome::Ready, 113, {54, 453, 107}, 1, 0}},
    // Mithril Plate (WA) +7, one slot: 554/69/138 + 8 x 8/1/2 = 618/77/154, over the sword's
    // 612/68/68. 594 + 74 + 146 = 814 against 5 x 149 = 745: 69 short.
    {"Warrior Novice/Novice, Mithril Great Sword and Plate, both +7", {},
     {At(kMithrilGreatSword, 7, 2), At(kMithrilPlateWA, 7, 1)}, {1, 1, 1},
     {{618, 77, 154}, 115, {}}, {Outcome::TooFewPoints, 0, {0, 0, 0}, 0, 69}},
    // Transcender twice: 498 raised (level 101), the level 115 decides; 989 - 917 = 72.
    {"the same with both ranks Transcender", {},
     {At(kMithrilGreatSword, 7, 2), At(kMithrilPlateWA, 7, 1)}, {1, 10, 10},
     {{618, 77, 154}, 115, {}}, {Outcome::Ready, 115, {618, 99, 200}, 72, 0}},
    // The Great Sword is not a Wizard's; the Lapis Orb alone: 49/389/97 against 3/26/6,
    // 46 + 363 + 91 = 500 = 5 x 100: level 101, nothing free.
    {"Wizard with a Great Sword and a Lapis Orb", {},
     {At(kGreatSword), At(kLapisOrb)}, {3, 1, 1},
     {{49, 389, 97}, 0, {5}}, {Outcome::Ready, 101, {49, 389, 97}, 0, 0}},
    {"Wizard with only a Great Sword", {},
     {At(kGreatSword)}, {3, 1, 1},
     {{0, 0, 0}, 0, {5}}, {Outcome::Nothing, 0, {0, 0, 0}, 0, 0}},
    {"an empty loadout", {},
     {}, {1, 1, 1},
     {{0, 0, 0}, 0, {}}, {Outcome::Nothing, 0, {0, 0, 0}, 0, 0}},
    // The Force Shielder's gauntlet has no Warrior requirements, and its level 115 does not
    // count: the Great Sword alone, level 2.
    {"Warrior with a Force Shielder's gauntlet", {},
     {At(kMithrilGauntletFS), At(kGreatSword)}, {1, 1, 1},
     {{26, 3, 3}, 0, {1}}, {Outcome::Ready, 2, {26, 3, 8}, 3, 0}},

    // The 16-bit and 9999 edges, on tables changed for the case.
    // Three needs of 65535: (65535 - 24) + (65535 - 3) + (65535 - 8) = 196570; 196570 - 745.
    {"three needs of 65535", FirstClassReq(kGreatSword, {65535, 65535, 65535}),
     {At(kGreatSword)}, {1, 1, 1},
     {{65535, 65535, 65535}, 0, {}}, {Outcome::TooFewPoints, 0, {0, 0, 0}, 0, 195825}},
    // With both ranks Transcender: 65415 + 65436 + 65335 = 196186; 196186 - 745.
    {"three needs of 65535, ranks Transcender", FirstClassReq(kGreatSword, {65535, 65535, 65535}),
     {At(kGreatSword)}, {1, 10, 10},
     {{65535, 65535, 65535}, 0, {}}, {Outcome::TooFewPoints, 0, {0, 0, 0}, 0, 195441}},
    // The card shows 65500 + 9 x 8 = 65572 as 65572 - 65536 = 36. Raised 12 + 65 + 60 = 137,
    // level 115 decides; 605 - 172 = 433.
    {"a need that wraps as the card shows it", FirstClassReq(kMithrilGreatSword, {65500, 60, 60}),
     {At(kMithrilGreatSword, 7, 2)}, {1, 1, 1},
     {{36, 68, 68}, 115, {}}, {Outcome::Ready, 115, {36, 68, 68}, 433, 0}},
    // STR grows by 100 a level: 24 + 100 x (L - 1). STR 9999 needs 9975 - 100 x (L - 1) <=
    // 5 x (L - 1), so L - 1 = 95: base 9524, raised 475; budget 475 + 9524 + 3 + 8 = 10010.
    {"STR 9999 is a stat the field takes",
     WarriorGrowth(100, 0, FirstClassReq(kGreatSword, {9999, 3, 3})),
     {At(kGreatSword)}, {1, 1, 1},
     {{9999, 3, 3}, 0, {}}, {Outcome::Ready, 96, {9999, 3, 8}, 0, 0}},
    // STR 10000 never fits the field; from level 101 the base STR (10024) does not either. The
    // points would do: nothing is missing.
    {"STR 10000 is not", WarriorGrowth(100, 0, FirstClassReq(kGreatSword, {10000, 3, 3})),
     {At(kGreatSword)}, {1, 1, 1},
     {{10000, 3, 3}, 0, {}}, {Outcome::TooFewPoints, 0, {0, 0, 0}, 0, 0}},
    // STR grows by 430, DEX by 10: the budget 35 + 445 x (L - 1) passes 65535 from level 149
    // (at 150: 745 + 64094 + 3 + 1498 = 66340, which 16 bits hold as 804). The base STR is past
    // 9999 from level 25 (10344), so the sword's level 115 is never reached. At 150 only INT is
    // raised, 68 - 3 = 65, well within 745: no points are missing, a stat is too high.
    {"a budget past 16 bits, points enough", WarriorGrowth(430, 10),
     {At(kMithrilGreatSword, 7, 2)}, {1, 1, 1},
     {{612, 68, 68}, 115, {}}, {Outcome::TooFewPoints, 0, {0, 0, 0}, 0, 0}},
    // The same class with INT 65535 to reach: raised 65532 at 150, 65532 - 745 = 64787
    // (the wide budget: 64094 + 65535 + 1498 = 131127 against 66340, the same 64787).
    {"a budget past 16 bits, points short",
     WarriorGrowth(430, 10, FirstClassReq(kGreatSword, {3, 65535, 3})),
     {At(kGreatSword)}, {1, 1, 1},
     {{3, 65535, 3}, 0, {}}, {Outcome::TooFewPoints, 0, {0, 0, 0}, 0, 64787}},
    // Level 150 itself: 26/3/8 there, 780 - 37 = 743 free.
    {"an item of level 150", MinLevel(kGreatSword, 150),
     {At(kGreatSword)}, {1, 1, 1},
     {{26, 3, 3}, 150, {}}, {Outcome::Ready, 150, {26, 3, 8}, 743, 0}},
    {"an item of level 151", MinLevel(kGreatSword, 151),
     {At(kGreatSword)}, {1, 1, 1},
     {{26, 3, 3}, 151, {}}, {Outcome::LevelTooHigh, 0, {0, 0, 0}, 0, 0}},
    // Only the items the class may use count: the Wizard's plan is the Lapis Orb's.
    {"level 151 on an item the class cannot use", MinLevel(kGreatSword, 151),
     {At(kGreatSword), At(kLapisOrb)}, {3, 1, 1},
     {{49, 389, 97}, 0, {5}}, {Outcome::Ready, 101, {49, 389, 97}, 0, 0}},
};
// clang-format on

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.what; }

class LoadoutPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(LoadoutPlanTest, WorkedByHand) {
  const PlanCase& c = GetParam();
  const GameDatabase db = Tables(c.change);
  const LoadoutNeeds needs = NeedsOf(db, Of(db, c.items), c.who.cls);
  EXPECT_EQ(Plain(needs.Req), c.asks.needs);
  EXPECT_EQ(needs.MinLevel, c.asks.minLevel);
  EXPECT_EQ(needs.NotForClass, c.asks.notForClass);
  EXPECT_EQ(needs.AnyItem, c.plan.outcome != Outcome::Nothing);

  const StatPlan plan = PlanStats(db, needs, c.who.cls, c.who.sword, c.who.magic);
  EXPECT_EQ(plan.What, c.plan.outcome);
  EXPECT_EQ(plan.Level, c.plan.level);
  EXPECT_EQ(Plain(plan.Stats), c.plan.stats);
  EXPECT_EQ(plan.FreePoints, c.plan.free);
  EXPECT_EQ(plan.MissingPoints, c.plan.missing);
  if (plan.What != Outcome::Ready) return;
  // The character page's stat handler keeps the plan as it is: nothing cut, the same free points.
  const StatInputResult kept =
      BalanceStats(db, c.who.cls, static_cast<std::uint8_t>(plan.Level), c.who.sword, c.who.magic,
                   plan.Stats[1], plan.Stats[2], plan.Stats[3]);
  EXPECT_FALSE(kept.RewriteSpinEdits);
  EXPECT_EQ((Stats{kept.STR, kept.INT, kept.DEX}), Plain(plan.Stats));
  EXPECT_EQ(kept.FreePoints, plan.FreePoints);
}

INSTANTIATE_TEST_SUITE_P(Plans, LoadoutPlanTest, ::testing::ValuesIn(kPlans),
                         [](const ::testing::TestParamInfo<PlanCase>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// Each slot as the item card shows it: the requirements of the class's own block, the item's
// level; nothing for an item of another class, an empty slot all zero.
TEST(LoadoutNeeds, EachSlotAsItsCardShowsIt) {
  const GameDatabase db = Tables();
  const Loadout loadout =
      Of(db, {At(kOsmiumMartialgloves, 3), At(kOsmiumMartialgloves + 2, 5, 2),
              At(kMithrilHandsWI + 3, 7), At(kGreatSword, 7, 2), At(kLapisOrb, 4, 1)});
  const LoadoutNeeds needs = NeedsOf(db, loadout, 3);
  const auto slot = [](std::uint16_t item, bool forClass, Stats req, std::uint16_t level) {
    SlotNeeds s;
    s.Item = item;
    s.ForClass = forClass;
    for (int k = 1; k <= 3; ++k) s.Req[k] = req[k - 1];
    s.MinLevel = level;
    return s;
  };
  const SlotNeeds expected[kLoadoutParts] = {
      slot(kOsmiumMartialgloves, true, {41, 369, 41}, 0),      // 38/342/38 + 3 x 1/9/1
      {},                                                      // boots: empty
      slot(kOsmiumMartialgloves + 2, true, {48, 428, 48}, 0),  // 42/374/42 + 6 x 1/9/1
      slot(kMithrilHandsWI + 3, true, {70, 686, 70}, 115),     // 63/623/63 + 7 x 1/9/1
      slot(kGreatSword, false, {0, 0, 0}, 0),
      {},
      slot(kLapisOrb, true, {54, 429, 107}, 0),  // 49/389/97 + 5 x 1/8/2
  };
  for (int part = 1; part <= kLoadoutParts; ++part) {
    SCOPED_TRACE(part);
    EXPECT_EQ(needs.Slots[part], expected[part - 1]);
  }
  EXPECT_EQ(Plain(needs.Req), (Stats{70, 686, 107}));
  EXPECT_EQ(needs.MinLevel, 115);
  EXPECT_EQ(needs.NotForClass, std::vector<int>{5});
}

// An item's needs are its card's numbers, wrapped ones included.
TEST(LoadoutNeeds, AreTheCardsRequirementsEvenWhenTheyWrap) {
  const GameDatabase db = Tables(FirstClassReq(kMithrilGreatSword, {65500, 65535, 60}));
  const SharedItem sword = At(kMithrilGreatSword, 7, 2);
  const LoadoutNeeds needs = NeedsOf(db, Of(db, {sword}), 1);
  // 65500 + 72 and 65535 + 8 past 65535: 36 and 7.
  EXPECT_EQ(Plain(needs.Slots[5].Req), (Stats{36, 7, 68}));
  const auto card = CardContent(db, sword.Item, sword.State);
  ASSERT_TRUE(card && card->Requirements.size() == 1);
  EXPECT_EQ(Plain(card->Requirements[0].Req), (Stats{36, 7, 68}));
}

// The slot table and the plan lines the page shows for a Wizard: each requirement marked
// against the character's own stat (equal is met), an item of another class and empty slots.
TEST(LoadoutViewRows, MarkEachStatAgainstTheCharacter) {
  const GameDatabase db = Tables();
  LoadoutView view(db);
  view.Replace(Of(db, {At(kMithrilHandsWI, 3), At(kGreatSword, 7, 2), At(kLapisOrb, 4, 1)}));
  // Mithril Hands (WI) +3: 63/567/63 + 3 x 1/9/1 = 66/594/66; Lapis Orb +4: 54/429/107.
  view.Evaluate(Character(3, 1, 1, {65, 594, 106}));
  using Mark = LoadoutView::Mark;
  using Cell = LoadoutView::Cell;
  const auto cell = [](const char* text, Mark mark) { return Cell{Phrase::Plain(text), mark}; };
  const Cell none = cell("", Mark::None);
  const Cell dash = cell("—", Mark::None);
  const auto row = [](const char* part, const char* item, Cell use, std::array<Cell, 3> req,
                      std::string level) {
    LoadoutView::Row r{
        Phrase::Plain(part), Phrase::Plain(item), std::move(use), {}, std::move(level)};
    for (int k = 1; k <= 3; ++k) r.Req[k] = req[k - 1];
    return r;
  };
  const auto empty = [&](const char* part) {
    LoadoutView::Row r = row(part, "пусто", none, {none, none, none}, "");
    r.Empty = true;
    return r;
  };
  const std::vector<LoadoutView::Row> expected = {
      row("Перчатки", "Mithril Hands (WI) +3", cell("да", Mark::Met),
          {cell("66", Mark::Unmet), cell("594", Mark::Met), cell("66", Mark::Met)}, "115"),
      empty("Ботинки"),
      empty("Шлем"),
      empty("Доспех"),
      row("Двуручное оружие", "Great Sword +7", cell("не для Wizard", Mark::Unmet),
          {dash, dash, dash}, "—"),
      empty("Одноручное оружие"),
      row("Контроллер силы", "Lapis Orb +4", cell("да", Mark::Met),
          {cell("54", Mark::Met), cell("429", Mark::Met), cell("107", Mark::Unmet)}, "—"),
      row("Нужно комплекту", "", none,
          {cell("66", Mark::Unmet), cell("594", Mark::Met), cell("107", Mark::Unmet)}, "115"),
  };
  ASSERT_EQ(view.Rows().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].Part.SourceText());
    EXPECT_EQ(AsRead(view.Rows()[i]), expected[i]);
  }
  // 63 + 568 + 101 = 732 from 3/26/6; 5 x 146 = 730 < 732 <= 735: level 148; 770 - 767 = 3.
  EXPECT_EQ(Texts(view.PlanLines()),
            (std::vector<std::string>{
                "Не для класса Wizard: Great Sword (двуручное оружие).",
                "Wizard с рангами Novice и Novice наденет комплект (без предметов не для класса) "
                "с уровня 148.",
                "План: уровень 148, STR 66, INT 594, DEX 107, свободно 3 очков.",
                "Сейчас: уровень 1, STR 65, INT 594, DEX 106, свободно 0 очков."}));
  EXPECT_TRUE(view.CanApply());
}

// A requirement is marked in the colour the item's card gives it, at the edge too: each stat
// one short, equal and one over.
TEST(LoadoutViewRows, MarkAsTheCardColours) {
  const GameDatabase db = Tables();
  const SharedItem gloves = At(kMithrilHandsWI, 3);  // 66/594/66 for a Wizard
  LoadoutView view(db);
  view.Replace(Of(db, {gloves}));
  const testing::FixedMetrics metrics;
  for (const Stats& stats : {Stats{65, 594, 67}, Stats{66, 595, 65}, Stats{67, 593, 66}}) {
    SCOPED_TRACE(std::to_string(stats[0]) + "/" + std::to_string(stats[1]) + "/" +
                 std::to_string(stats[2]));
    const CharacterType c = Character(3, 1, 1, stats);
    view.Evaluate(c);
    // The Wizard's block on the card: its class line, then the STR, INT and DEX pieces.
    std::vector<Colour> card;
    bool inBlock = false;
    for (const DrawOp& op : LayoutItemCard(db, {}, gloves.Item, gloves.State, c, metrics).Ops) {
      const auto* text = std::get_if<DrawText>(&op);
      if (!text) continue;
      if (inBlock && card.size() < 3) card.push_back(text->Colour);
      inBlock = inBlock || text->Text == db.CharacterClasses[3].Name;
    }
    ASSERT_EQ(card.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(MarkColour(view.Rows()[0].Req[k].State), card[k - 1]);
      EXPECT_EQ(MarkColour(view.Rows().back().Req[k].State), card[k - 1]);
    }
  }
}

// A Warrior of level 120, Expert and Novice, with stats of its own.
CharacterType WarriorAt120() {
  CharacterType c = Character(1, 4, 1, {500, 60, 61});
  c.Level = 120;
  c.FreePoints = 22;
  return c;
}

// "Применить" never lowers a level: a character at or past the plan's level gets the needs at
// its own level, the reset's values of that level and the rest of its points free.
TEST(LoadoutViewApply, KeepsALevelAtOrAboveThePlans) {
  const GameDatabase db = Tables();
  LoadoutView view(db);
  view.Replace(Of(db, {At(kMithrilGreatSword, 7, 2)}));  // 612/68/68 from level 115
  const struct {
    int level;
    int appliedLevel;
    bool raises;
    const char* caption;
  } cases[] = {
      {1, 137, true, "Применить: уровень 137"}, {136, 137, true, "Применить: уровень 137"},
      {137, 137, false, "Применить"},           {138, 138, false, "Применить"},
      {150, 150, false, "Применить"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    CharacterType warrior = WarriorAt120();
    warrior.Level = static_cast<std::uint8_t>(c.level);
    view.Evaluate(warrior);
    ASSERT_EQ(view.Plan().Level, 137);
    ASSERT_TRUE(view.CanApply());
    const StatPlan& applied = view.Applied();
    EXPECT_EQ(applied.Level, c.appliedLevel);
    EXPECT_EQ(view.RaisesLevel(), c.raises);
    EXPECT_EQ(view.ApplyCaption().SourceText(), c.caption);
    // The needs met, each stat at least what the reset gives at that level, the rest free.
    const PrimaryValues base =
        LevelBaseValues(db, 1, static_cast<std::uint8_t>(c.appliedLevel), 4, 1);
    const long long budget = PointBudget(db, 1, static_cast<std::uint8_t>(c.appliedLevel), 4, 1);
    const int needs[] = {612, 68, 68};
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(applied.Stats[k], std::max<int>(base[k], needs[k - 1])) << k;
    EXPECT_EQ(applied.FreePoints, budget - applied.Stats[1] - applied.Stats[2] - applied.Stats[3]);
  }
}

// Items the class cannot use add nothing to its totals and are named under them.
TEST(LoadoutViewTotals, LeaveOutWhatTheClassCannotUse) {
  const GameDatabase db = Tables();
  LoadoutView view(db);
  view.Replace(Of(db, {At(kMithrilGreatSword, 7, 2), At(kLapisOrb, 4, 1)}));
  LoadoutView swordOnly(db), orbOnly(db);
  swordOnly.Replace(Of(db, {At(kMithrilGreatSword, 7, 2)}));
  orbOnly.Replace(Of(db, {At(kLapisOrb, 4, 1)}));

  const CharacterType warrior = WarriorAt120(), wizard = Character(3, 1, 1, {1, 1, 1});
  view.Evaluate(warrior);
  swordOnly.Evaluate(warrior);
  EXPECT_EQ(view.Totals(), swordOnly.Totals());
  EXPECT_EQ(
      Texts(view.LeftOutOfTotals()),
      (std::vector<std::string>{"Не сложено, не для Warrior:", "Lapis Orb (контроллер силы)"}));
  view.Evaluate(wizard);
  orbOnly.Evaluate(wizard);
  EXPECT_EQ(view.Totals(), orbOnly.Totals());
  EXPECT_EQ(Texts(view.LeftOutOfTotals()),
            (std::vector<std::string>{"Не сложено, не для Wizard:",
                                      "Mithril Great Sword (двуручное оружие)"}));
  view.Replace(Of(db, {At(kLapisOrb, 4, 1)}));
  view.Evaluate(wizard);
  EXPECT_TRUE(view.LeftOutOfTotals().empty());
  EXPECT_EQ(view.Totals(), orbOnly.Totals());
}

struct PlanLinesCase {
  const char* what;
  Change change;
  std::vector<SharedItem> items;
  CharacterType character;
  std::vector<std::string> lines;
  bool canApply;
};

TEST(LoadoutViewPlanLines, SayWhatThePlanIs) {
  const PlanLinesCase cases[] = {
      {"ready, ranks named",
       {},
       {At(kMithrilGreatSword, 7, 2)},
       WarriorAt120(),
       {"Warrior с рангами Expert и Novice наденет комплект с уровня 137.",
        "План: уровень 137, STR 612, INT 68, DEX 68, свободно 3 очков.",
        "Сейчас: уровень 120, STR 500, INT 60, DEX 61, свободно 22 очков."},
       true},
      {"points short",
       {},
       {At(kMithrilGreatSword, 7, 2), At(kMithrilPlateWA, 7, 1)},
       Character(1, 1, 1, {1, 1, 1}),
       {"Ни одного уровня до 150 не хватит: Warrior с рангами Novice и Novice недостаёт на "
        "уровне 150 69 очков."},
       false},
      {"a stat past 9999",
       WarriorGrowth(100, 0, FirstClassReq(kGreatSword, {10000, 3, 3})),
       {At(kGreatSword)},
       Character(1, 1, 1, {1, 1, 1}),
       {"Ни одного уровня до 150 не хватит: характеристика выходит за 9999."},
       false},
      {"level 151",
       MinLevel(kGreatSword, 151),
       {At(kGreatSword)},
       Character(1, 1, 1, {1, 1, 1}),
       {"Предмету нужен уровень 151, а выше 150 уровней нет."},
       false},
      {"nothing for the class",
       {},
       {At(kGreatSword)},
       Character(3, 1, 1, {1, 1, 1}),
       {"Не для класса Wizard: Great Sword (двуручное оружие).",
        "Классу Wizard нечего надеть из этого комплекта."},
       false},
      {"two items not for the class, named in one line",
       {},
       {At(kGreatSword), At(kMithrilPlateWA)},
       Character(3, 1, 1, {1, 1, 1}),
       {"Не для класса Wizard: Mithril Plate (WA) (доспех), Great Sword (двуручное оружие).",
        "Классу Wizard нечего надеть из этого комплекта."},
       false},
      {"empty",
       {},
       {},
       Character(3, 1, 1, {1, 1, 1}),
       {"Комплект пуст: предметы добавляет кнопка «В комплект» на странице «Экипировка»."},
       false},
  };
  for (const PlanLinesCase& c : cases) {
    SCOPED_TRACE(c.what);
    const GameDatabase db = Tables(c.change);
    LoadoutView view(db);
    view.Replace(Of(db, c.items));
    view.Evaluate(c.character);
    EXPECT_EQ(Texts(view.PlanLines()), c.lines);
    EXPECT_EQ(view.CanApply(), c.canApply);
  }
}

TEST(LoadoutViewSlots, PutEmptyAndSelect) {
  const GameDatabase db = Tables();
  LoadoutView view(db);
  const CharacterType wizard = Character(3, 1, 1, {1, 1, 1});
  view.Evaluate(wizard);
  EXPECT_TRUE(view.Totals().empty());
  EXPECT_EQ(view.Put(At(kLapisOrb, 4, 1)), 7);
  EXPECT_EQ(view.Selected(), 7);
  view.Evaluate(wizard);
  EXPECT_FALSE(view.Totals().empty());
  // A second item of the part takes the slot over.
  EXPECT_EQ(view.Put(At(41)), 7);
  EXPECT_EQ(view.Current().Slots[7], At(41));
  // No row, no part: nothing changes.
  EXPECT_EQ(view.Put(At(999)), 0);
  EXPECT_EQ(view.Put(At(0)), 0);
  EXPECT_EQ(view.Selected(), 7);
  view.Select(3);
  EXPECT_EQ(view.Selected(), 3);
  // The needs' line below the parts is no part: the choice stays.
  view.Select(8);
  EXPECT_EQ(view.Selected(), 3);
  view.Select(0);
  EXPECT_EQ(view.Selected(), 0);
  EXPECT_FALSE(view.EmptySlot(3));
  EXPECT_FALSE(view.EmptySlot(0));
  EXPECT_FALSE(view.EmptySlot(8));
  EXPECT_TRUE(view.EmptySlot(7));
  EXPECT_TRUE(view.Current().Empty());
  view.Evaluate(wizard);
  EXPECT_TRUE(view.Totals().empty());
}

}  // namespace
}  // namespace velmora
