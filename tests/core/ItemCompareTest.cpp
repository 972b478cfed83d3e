/*
 * Checks CompareCards, which lists how a pinned item card differs from a shown one for a given
 * character. The helpers build characters and upgrade states, and Lines cuts each CardDifference
 * down to its kind and source-language text, so one EXPECT_EQ compares a whole list. Each
 * CompareCase gives both cards as a row plus an upgrade state, the character, and the expected
 * lines in order. The comparison is exact, so order matters: value lines come first, then
 * requirement lines, then the unmet lines for the pinned card and then for the shown one.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "equipment/ItemCompare.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

using Kind = CardDifference::Kind;

// Sets only class, level and the three stats. Every other field keeps its default, so the cases
// differ only in what these five arguments change.
CharacterType Character(std::uint8_t cls, std::uint8_t level, std::uint16_t str, std::uint16_t intl,
                        std::uint16_t dex) {
  CharacterType c;
  c.Class = cls;
  c.Level = level;
  c.STR = str;
  c.INT = intl;
  c.DEX = dex;
  return c;
}

// The listed options and extended flags fill the slot arrays from index 1 up, apart from
// SlotCount. For example, State(0, 2, {3, 3}) puts option 3 in slots 1 and 2, and State(0, 1,
// {13}, {1}) also sets SlotExtended[1] to 1.
UpgradeState State(std::uint8_t upgrade, std::uint8_t slots,
                   std::initializer_list<std::uint8_t> options = {},
                   std::initializer_list<std::uint8_t> extended = {}) {
  UpgradeState s;
  s.Upgrade = upgrade;
  s.SlotCount = slots;
  // The first listed option lands in slot 1, the slot numbering the cases use.
  int k = 1;
  for (std::uint8_t o : options) s.SlotOption[k++] = o;
  // Restarting at 1 lines each extended flag up with the option in the same slot.
  k = 1;
  for (std::uint8_t e : extended) s.SlotExtended[k++] = e;
  return s;
}

// Only the craft bonus, its line and its level are set, so upgrade and slots stay at their
// defaults and only the craft line can differ between two such cards.
UpgradeState Crafted(std::uint8_t craft, std::uint8_t line, std::uint8_t level) {
  UpgradeState s;
  s.Craft = craft;
  s.CraftLine = line;
  s.CraftLevel = level;
  return s;
}

// A warrior who meets every requirement of a warrior's item.
const CharacterType kStrongWarrior = Character(1, 150, 999, 999, 999);

// A difference as the window words it in Russian.
struct Line {
  // The kind decides how the line is marked, for example kHigher against kMoreNeeded.
  Kind What;
  // The text as written in the source, before any translation.
  std::string Text;
  // Equality covers both fields, so the right wording with the wrong kind still fails.
  friend bool operator==(const Line&, const Line&) = default;
  // Lets gtest print a failing line as the kind's number and its text.
  friend void PrintTo(const Line& line, std::ostream* os) {
    *os << static_cast<int>(line.What) << " " << line.Text;
  }
};

// Keeps the order CompareCards returns, so a case also checks the order of the differences.
std::vector<Line> Lines(const std::vector<CardDifference>& differences) {
  std::vector<Line> lines;
  for (const CardDifference& d : differences) lines.push_back({d.What, d.Text.SourceText()});
  return lines;
}

// An empty expected list means the two cards show no difference to this character.
struct CompareCase {
  const char* label;
  CardItem pinned;
  CardItem shown;
  CharacterType current;
  std::vector<Line> expected;
};

// Only the label is printed, which keeps gtest's parameter dumps short.
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.label; }

class CompareCases : public ::testing::TestWithParam<CompareCase> {
 protected:
  // Every test builds the tables into its own database, so no case can see another's changes.
  CompareCases() { BuildAllTables(db); }
  GameDatabase db;
};

TEST_P(CompareCases, ListsTheDifferences) {
  const CompareCase& c = GetParam();
  // Pinned is passed first, so a value that rises from pinned to shown reads as kHigher.
  EXPECT_EQ(Lines(CompareCards(db, c.pinned, c.shown, c.current)), c.expected);
}

// The cases trace single rules. In SameItemUpgraded, upgrade 7 with two slots lifts Attack from 6
// to 84, shown with +78. In UnmetOnTheShownOnly, STR 50 against 98 and DEX 10 against 11 are
// listed, but INT 11 against 11 is not, so equal counts as met. In NoItemOnOneSide, row 0 on the
// pinned side gives only shown-only lines and no unmet lines.
INSTANTIATE_TEST_SUITE_P(
    Cards, CompareCases,
    ::testing::Values(
        CompareCase{"SameItemUpgraded",
                    {1, {}},
                    {1, State(7, 2)},
                    kStrongWarrior,
                    {{Kind::kHigher, "Attack: 6 → 84 (+78)"},
                     {Kind::kHigher, "Magic: 4 → 43 (+39)"},
                     {Kind::kHigher, "Hit Rate: 8 → 320 (+312)"},
                     {Kind::kMoreNeeded, "Warrior STR: 26 → 98 (+72)"},
                     {Kind::kMoreNeeded, "Warrior INT: 3 → 11 (+8)"},
                     {Kind::kMoreNeeded, "Warrior DEX: 3 → 11 (+8)"}}},
        CompareCase{"SameItemDowngraded",
                    {1, State(7, 2)},
                    {1, {}},
                    kStrongWarrior,
                    {{Kind::kLower, "Attack: 84 → 6 (-78)"},
                     {Kind::kLower, "Magic: 43 → 4 (-39)"},
                     {Kind::kLower, "Hit Rate: 320 → 8 (-312)"},
                     {Kind::kLessNeeded, "Warrior STR: 98 → 26 (-72)"},
                     {Kind::kLessNeeded, "Warrior INT: 11 → 3 (-8)"},
                     {Kind::kLessNeeded, "Warrior DEX: 11 → 3 (-8)"}}},
        CompareCase{"SameCardNoDifference", {1, State(7, 2)}, {1, State(7, 2)}, kStrongWarrior, {}},
        CompareCase{"TwoWeaponsOfOtherClasses",
                    {1, {}},
                    {21, {}},
                    kStrongWarrior,
                    {{Kind::kLower, "Attack: 6 → 3 (-3)"},
                     {Kind::kLower, "Magic: 4 → 3 (-1)"},
                     {Kind::kLower, "Hit Rate: 8 → 4 (-4)"},
                     {Kind::kOnlyPinned, "Warrior: STR: 26  INT: 3  DEX: 3 → —"},
                     {Kind::kOnlyShown, "Blader: — → STR: 17  INT: 3  DEX: 12"},
                     {Kind::kOnlyShown, "Force Shielder: — → STR: 15  INT: 12  DEX: 6"},
                     {Kind::kUnmetShown,
                      "Показанный: не выполнено Blader / Force Shielder (у персонажа Warrior)"}}},
        CompareCase{
            "WeaponAgainstArmour",
            {1, {}},
            {89, {}},
            Character(1, 98, 999, 999, 999),
            {{Kind::kOnlyShown, "Level: — → 99"},
             {Kind::kOnlyPinned, "Attack: 6 → —"},
             {Kind::kOnlyPinned, "Magic: 4 → —"},
             {Kind::kOnlyPinned, "Hit Rate: 8 → —"},
             {Kind::kOnlyShown, "Defense: — → 80"},
             {Kind::kOnlyShown, "Defense Rate: — → 99"},
             {Kind::kMoreNeeded, "Warrior STR: 26 → 367 (+341)"},
             {Kind::kMoreNeeded, "Warrior INT: 3 → 46 (+43)"},
             {Kind::kMoreNeeded, "Warrior DEX: 3 → 92 (+89)"},
             {Kind::kUnmetShown, "Показанный: не выполнено Level 99 or above (у персонажа 98)"}}},
        CompareCase{"OptionOnlyOnThePinned",
                    {21, State(0, 1, {11})},
                    {21, State(0, 1)},
                    Character(2, 150, 999, 999, 999),
                    {{Kind::kOnlyPinned, "Critical Dmg. inc.: +5% → —"}}},
        CompareCase{"OptionOnlyOnTheShown",
                    {21, State(0, 1)},
                    {21, State(0, 1, {13}, {1})},
                    Character(2, 150, 999, 999, 999),
                    {{Kind::kOnlyShown, "Critical Rate Inc.: — → +7%"}}},
        CompareCase{"OptionInTenthsExtended",
                    {21, State(0, 1, {32})},
                    {21, State(0, 1, {32}, {1})},
                    Character(2, 150, 999, 999, 999),
                    {{Kind::kHigher, "1slot Item Drop: 1.2times → 1.8times (+0.6)"}}},
        CompareCase{"FoldedOptionCountsInItsValue",
                    {21, State(0, 2, {3, 3})},
                    {21, State(0, 2, {3})},
                    Character(2, 150, 999, 999, 999),
                    {{Kind::kLower, "Attack: 9+8 → 9+4 (-4)"}}},
        CompareCase{
            "CraftLineOfTheSameKind",
            {21, Crafted(5, 2, 2)},
            {21, Crafted(5, 2, 3)},
            Character(2, 150, 999, 999, 999),
            {{Kind::kHigher,
              "Бонус крафта: 1slot Item Drop 1.4 times → 1slot Item Drop 1.6 times (+0.2)"}}},
        CompareCase{
            "CraftLineOfAnotherKind",
            {21, Crafted(5, 2, 2)},
            {21, Crafted(5, 1, 2)},
            Character(2, 150, 999, 999, 999),
            {{Kind::kChanged, "Бонус крафта: 1slot Item Drop 1.4 times → Alz Drop Amount +10%"}}},
        CompareCase{"CraftOnlyOnThePinned",
                    {21, Crafted(5, 1, 4)},
                    {21, {}},
                    Character(2, 150, 999, 999, 999),
                    {{Kind::kOnlyPinned, "Бонус крафта: Alz Drop Amount +20% → —"}}},
        CompareCase{"UnmetOnTheShownOnly",
                    {1, {}},
                    {1, State(7, 2)},
                    Character(1, 150, 50, 11, 10),
                    {{Kind::kHigher, "Attack: 6 → 84 (+78)"},
                     {Kind::kHigher, "Magic: 4 → 43 (+39)"},
                     {Kind::kHigher, "Hit Rate: 8 → 320 (+312)"},
                     {Kind::kMoreNeeded, "Warrior STR: 26 → 98 (+72)"},
                     {Kind::kMoreNeeded, "Warrior INT: 3 → 11 (+8)"},
                     {Kind::kMoreNeeded, "Warrior DEX: 3 → 11 (+8)"},
                     {Kind::kUnmetShown, "Показанный: не выполнено STR: 98 (у персонажа 50)"},
                     {Kind::kUnmetShown, "Показанный: не выполнено DEX: 11 (у персонажа 10)"}}},
        CompareCase{
            "UnmetOnBoth",
            {1, {}},
            {10, State(1, 0)},
            Character(3, 100, 999, 999, 999),
            {{Kind::kOnlyShown, "Level: — → 115"},
             {Kind::kHigher, "Attack: 6 → 234 (+228)"},
             {Kind::kHigher, "Magic: 4 → 115 (+111)"},
             {Kind::kHigher, "Hit Rate: 8 → 914 (+906)"},
             {Kind::kMoreNeeded, "Warrior STR: 26 → 549 (+523)"},
             {Kind::kMoreNeeded, "Warrior INT: 3 → 61 (+58)"},
             {Kind::kMoreNeeded, "Warrior DEX: 3 → 61 (+58)"},
             {Kind::kUnmetPinned, "Закреплённый: не выполнено Warrior (у персонажа Wizard)"},
             {Kind::kUnmetShown, "Показанный: не выполнено Level 115 or above (у персонажа 100)"},
             {Kind::kUnmetShown, "Показанный: не выполнено Warrior (у персонажа Wizard)"}}},
        CompareCase{
            "ArmourOnlyForAnotherClass",
            {89, {}},
            {89, {}},
            Character(5, 150, 999, 999, 999),
            {{Kind::kUnmetPinned,
              "Закреплённый: не выполнено Warrior (у персонажа Force Shielder)"},
             {Kind::kUnmetShown, "Показанный: не выполнено Warrior (у персонажа Force Shielder)"}}},
        CompareCase{"NoItemOnOneSide",
                    {0, {}},
                    {1, {}},
                    kStrongWarrior,
                    {{Kind::kOnlyShown, "Attack: — → 6"},
                     {Kind::kOnlyShown, "Magic: — → 4"},
                     {Kind::kOnlyShown, "Hit Rate: — → 8"},
                     {Kind::kOnlyShown, "Warrior: — → STR: 26  INT: 3  DEX: 3"}}}),
    [](const ::testing::TestParamInfo<CompareCase>& info) {
      // The label becomes the test's name, so each label must be unique and made only of letters,
      // digits and underscores.
      return std::string(info.param.label);
    });

}  // namespace
}  // namespace velmora
