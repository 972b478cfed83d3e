#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gamedb/GameDatabase.h"
#include "gamedb/MonsterLookup.h"
#include "monsters/MonsterList.h"
#include "monsters/MonsterPanel.h"

namespace velmora {
namespace {

// Every character 7 pixels wide (UTF-8 characters counted once), every line 13 high: 24
// characters make 168 pixels, the widest line under 173.
class FixedMetrics final : public TextMetrics {
 public:
  // Counts each byte except UTF-8 continuation bytes (top bits 10), so a two-byte letter such as Ж
  // adds 7 pixels, not 14.
  int Width(std::string_view text) const override {
    int characters = 0;
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 7 * characters;
  }
  int Height(std::string_view) const override { return 13; }
};

constexpr Colour kGrey{200, 200, 200};

// Keeps only the DrawText ops, in draw order, and drops the picture, so texts[0] is the first line
// below it.
std::vector<DrawText> Texts(const DrawList& ops) {
  std::vector<DrawText> texts;
  for (const DrawOp& op : ops)
    if (const auto* text = std::get_if<DrawText>(&op)) texts.push_back(*text);
  return texts;
}

class MonsterPanel : public ::testing::Test {
 protected:
  MonsterPanel() { BuildMonsterTable(db_); }
  // Looks a monster up by its exact name in the built table; a name that is not found gives index
  // 0, the table's empty slot.
  const MonsterType& Mob(std::string_view name) const {
    return db_.Monsters[FindMonsterByName(db_.Monsters, name)];
  }
  // Lays out the panel the way a list entry does: picture entry 0, with the level text
  // MonsterLevelText makes for the row, against the given character level.
  DrawList Panel(std::string_view name, int characterLevel) const {
    const MonsterType& mob = Mob(name);
    return LayoutMonsterPanel(mob, 0, MonsterLevelText(mob), characterLevel, metrics_);
  }
  GameDatabase db_;
  FixedMetrics metrics_;
};

TEST_F(MonsterPanel, LevelTextOfAListEntry) {
  // Both ends equal give one number, both 0 give a question mark, and any other pair gives
  // low-high, even when low is 0.
  struct Case {
    int levelMin, levelMax;
    const char* text;
  };
  for (const Case c : {Case{1, 1, "1"}, Case{60, 60, "60"}, Case{0, 0, "?"}, Case{0, 5, "0-5"},
                       Case{5, 7, "5-7"}}) {
    MonsterType mob;
    mob.LevelMin = static_cast<std::uint8_t>(c.levelMin);
    mob.LevelMax = static_cast<std::uint8_t>(c.levelMax);
    EXPECT_EQ(MonsterLevelText(mob), c.text);
  }
}

TEST_F(MonsterPanel, LevelColourByTheCharactersLead) {
  struct Case {
    int characterLevel, levelMin;
    Colour colour;
  };
  // The cases walk the lead (character level minus the monster's level) across each boundary: 6 or
  // more is grey, 4 to 5 olive, -3 to 3 yellow, -4 to -5 orange, and -6 or below red; 1 against
  // 150 shows that a deep deficit stays red.
  const Case cases[] = {
      {26, 20, {128, 128, 128}}, {25, 20, {192, 192, 64}}, {24, 20, {192, 192, 64}},
      {23, 20, {255, 255, 0}},   {17, 20, {255, 255, 0}},  {16, 20, {255, 128, 64}},
      {15, 20, {255, 128, 64}},  {14, 20, {255, 30, 30}},  {1, 150, {255, 30, 30}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MonsterLevelColour(c.characterLevel, c.levelMin), c.colour)
        << c.characterLevel << " against " << c.levelMin;
}

TEST_F(MonsterPanel, PictureAtTheMarginAndLevelLineBelowIt) {
  struct Case {
    const char* name;
    int characterLevel;
    const char* line;
    Colour colour;
  };
  // Zombie at 12 against 20 is a lead of 8, which is grey; Babayaga at 34 is a lead of -14 for a
  // level-20 character, which is red, and -4 at level 30, which is orange.
  const Case cases[] = {
      {"Lynxhorn Zombie Leader", 20, "Level 20", {255, 255, 0}},
      {"Lynxhorn Zombie", 20, "Level 15", {192, 192, 64}},
      {"Zombie", 20, "Level 12", {128, 128, 128}},
      {"Babayaga", 20, "Level 34", {255, 30, 30}},
      {"Babayaga", 30, "Level 34", {255, 128, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DrawList ops = Panel(c.name, c.characterLevel);
    ASSERT_FALSE(ops.empty());
    // The picture leads the list at (46,46) and draws entry 0 of the Mob source.
    EXPECT_EQ(ops.front(), DrawOp(DrawPicture{46, 46, PictureSource::Mob, 0}));
    const std::vector<DrawText> texts = Texts(ops);
    ASSERT_FALSE(texts.empty());
    // "Level NN": 8 characters, 56 pixels, centred on 193.
    EXPECT_EQ(texts[0], (DrawText{68, 192, c.line, c.colour}));
    ASSERT_GE(texts.size(), 2u);
    // Line pitch is the 13-pixel height plus a 5-pixel gap, so the next line, the start of the
    // description, sits at 210 and is grey.
    EXPECT_EQ(texts[1].Y, 192 + 13 + 5);
    EXPECT_EQ(texts[1].Colour, kGrey);
  }
}

TEST_F(MonsterPanel, PictureEntryOfTheRow) {
  // The second argument becomes the picture entry of DrawPicture, here 7 instead of 0.
  const DrawList ops = LayoutMonsterPanel(Mob("Nipper Lug"), 7, "1", 1, metrics_);
  EXPECT_EQ(ops.front(), DrawOp(DrawPicture{46, 46, PictureSource::Mob, 7}));
}

TEST_F(MonsterPanel, UnknownLevelHasNoLevelLineAndKeepsTheLeadingBlank) {
  // Giant Scorpion has level 0, so its level text is "?"; even so the panel draws no level line,
  // and the description moves up to Y 192.
  const std::vector<DrawText> texts = Texts(Panel("Giant Scorpion", 20));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].Y, 192);
  EXPECT_EQ(texts[0].Text, " Rumor has it that there");
  // 24 characters make 168 pixels, so X is (193 - 168) / 2 = 12; the leading blank counts as one
  // of the 24.
  EXPECT_EQ(texts[0].X, (193 - 24 * 7) / 2);
  for (const DrawText& text : texts) EXPECT_EQ(text.Colour, kGrey) << text.Text;
}

TEST_F(MonsterPanel, VariantWithoutLevelOrDescriptionShowsOnlyThePicture) {
  // Scorlug+ has level 0 and an empty description, so the list holds the picture and nothing else.
  const DrawList ops = Panel("Scorlug+", 20);
  EXPECT_EQ(ops, (DrawList{DrawPicture{46, 46, PictureSource::Mob, 0}}));
}

TEST_F(MonsterPanel, LongestDescriptionWrapsAtBlanks) {
  const std::vector<std::string> expected = {
      "An artificial creature",   "that is made with iron.", "It stands motionless on",
      "the same spot, just like", "the other Gargoyles",     "until an enemy gets near",
      "to it, and then attacks",  "the enemy without any",   "pre-warning. Has similar",
      "skin to an Iron Golem.",
  };
  const std::vector<DrawText> texts = Texts(Panel("Iron Gargoyle", 1));
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].Text, expected[i]);
    EXPECT_EQ(texts[i].Y, 192 + static_cast<int>(i) * 18);
    // Each line is centred on its own width: the first, 22 characters or 154 pixels, starts at
    // (193 - 154) / 2 = 19.
    EXPECT_EQ(texts[i].X, (193 - 7 * static_cast<int>(expected[i].size())) / 2);
  }
}

TEST_F(MonsterPanel, HealthLineInWhiteAfterTheLevel) {
  struct Case {
    int healthMin, healthMax;
    const char* line;  // nullptr: no health line
  };
  // Same rule as the level text, except that both ends 0 give no line at all rather than a
  // question mark.
  for (const Case c : {Case{70, 70, "Health: 70"}, Case{100, 150, "Health: 100-150"},
                       Case{0, 0, nullptr}, Case{0, 40, "Health: 0-40"}}) {
    MonsterType mob;
    mob.LevelMin = mob.LevelMax = 5;
    mob.HealthMin = static_cast<std::uint16_t>(c.healthMin);
    mob.HealthMax = static_cast<std::uint16_t>(c.healthMax);
    const std::vector<DrawText> texts = Texts(LayoutMonsterPanel(mob, 0, "5", 5, metrics_));
    if (c.line == nullptr) {
      EXPECT_EQ(texts.size(), 1u);
      continue;
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].Text, c.line);
    // Health follows the level line at 192 + 18 = 210 and is drawn white, unlike the grey
    // description.
    EXPECT_EQ(texts[1].Y, 210);
    EXPECT_EQ(texts[1].Colour, kWhite);
  }
}

// A word wider than a line is cut at the last character that fits: 24 characters make 168 pixels,
// and a 25th would make 175, past 173. With width 5 not even one character fits, yet each line
// still takes one.
TEST(WrapDescription, BreaksWordsTooWideForAnyLine) {
  struct Case {
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 173, {}},
      {"Short.", 173, {"Short."}},
      {"Supercalifragilisticexpialidocious!", 173, {"Supercalifragilisticexpi", "alidocious!"}},
      {"Supercalifragilisticexpialidocious and more",
       173,
       {"Supercalifragilisticexpi", "alidocious and more"}},
      {"abc", 5, {"a", "b", "c"}},
      {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", 173, {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ЖЖЖЖЖЖ"}},
      // A line exactly 173 wide fits whole; a line before a blank must stay under 173.
      {"x", 7, {"x"}},
      {"ab cd", 15, {"ab", "cd"}},
      {"ab cd", 14, {"a", "b", "cd"}},
  };
  // Widths come from FixedMetrics, so the Cyrillic case splits after 24 letters, not 12, even
  // though each letter is two bytes.
  const FixedMetrics metrics;
  for (const Case& c : cases)
    EXPECT_EQ(WrapDescription(c.text, metrics, c.maxWidth), c.lines) << c.text;
}

}  // namespace
}  // namespace velmora
