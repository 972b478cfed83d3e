/*
 * Checks the rules the table filled by BuildMonsterTable keeps. It has 166 slots with an empty
 * slot 0, and maps 1 to 12 in ascending blocks of known size. Levels never fall within a map, and
 * each variant comes right after its monster. Pictures derive from names, and descriptions fit the
 * panel. FindMonsterByName does an exact, first-match lookup and gives 0 for no match. The fixture
 * calls BuildMonsterTable in SetUp before every test, on the same global tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "gamedb/GameDatabase.h"
#include "gamedb/MonsterLookup.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

// Length of Iron Gargoyle's description, the longest; the panel test wraps this text into ten
// lines.
constexpr std::size_t kLongestDescription = 234;

struct Variant {
  const char* name;
  const char* varies;  // the monster the variant stands right after
};

// Fifteen rows with level 0 and no description, each placed right after the monster named with it;
// most add '+', but "Black Snake", "Highzard" and "Hound S" do not.
constexpr Variant kVariants[] = {
    {"Scorlug+", "Scorlug"},
    {"Ape+", "Ape"},
    {"Ghost+", "Ghost"},
    {"Armaku+", "Armaku"},
    {"Archionis+", "Archionis"},
    {"Moscutter+", "Moscutter"},
    {"Peyton+", "Peyton"},
    {"Bug Shark+", "Bug Shark"},
    {"Auto Cannon-Op+", "Auto Cannon-Op"},
    {"Mecha Ape+", "Mecha Ape"},
    {"Mecha Buffalo+", "Mecha Buffalo"},
    {"Electric Bird+", "Electric Bird"},
    {"Black Snake", "Giant Snake"},
    {"Highzard", "Bugzard"},
    {"Hound S", "Hound S-01"},
};

// Linear scan by exact name; returns nullptr for any monster that is not a variant.
const Variant* FindVariant(const std::string& name) {
  for (const Variant& v : kVariants) {
    if (name == v.name) return &v;
  }
  return nullptr;
}

// Drops only space characters, so "Hound S-01" becomes "HoundS-01".
std::string WithoutBlanks(std::string_view text) {
  std::string result(text);
  std::erase(result, ' ');
  return result;
}

// True when a '.' or ',' is followed by anything but a blank. The loop stops before the last
// character, so a closing period passes: "near. It" is fine and "near.It" is not.
bool HasPunctuationWithoutBlank(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if ((text[i] == '.' || text[i] == ',') && text[i + 1] != ' ') return true;
  }
  return false;
}

class MonsterTable : public ::testing::Test {
 protected:
  // Runs before every test, on the shared tables.
  void SetUp() override { BuildMonsterTable(tables); }
  static const Table<MonsterType>& Mobs() { return tables.Monsters; }
};

TEST_F(MonsterTable, HasRowsOneTo165AroundAnEmptySlotZero) {
  EXPECT_EQ(Mobs().SlotCount(), 166u);
  EXPECT_EQ(Mobs().HighSlot(), 165u);
  // Row 0, the first index past the table (166) and 255 must all read as an empty row rather than
  // fail.
  for (std::size_t row : {std::size_t{0}, std::size_t{166}, std::size_t{255}}) {
    SCOPED_TRACE(row);
    const MonsterType& m = Mobs()[row];
    EXPECT_TRUE(m.Name.empty());
    EXPECT_TRUE(m.Description.empty());
    EXPECT_TRUE(m.Picture.empty());
    // All five fields are unsigned counts, so the sum is 0 only when each of them is 0.
    EXPECT_EQ(m.Map + m.LevelMin + m.LevelMax + m.HealthMin + m.HealthMax, 0);
  }
}

TEST_F(MonsterTable, MapsRunContiguouslyFromOneToTwelve) {
  // Index 0 counts rows with no map, and none are expected; the other twelve sum to 165.
  constexpr std::array<int, 13> kRowsPerMap{0, 21, 21, 19, 16, 14, 11, 10, 12, 16, 6, 10, 9};
  std::array<int, 13> counted{};
  // Starting at 1 makes a map 0 on row 1 fail the first check.
  int previousMap = 1;
  for (std::size_t row = 1; row <= Mobs().HighSlot(); ++row) {
    const int map = Mobs()[row].Map;
    ASSERT_GE(map, previousMap) << "row " << row;
    // Asserting before the increment keeps counted's index within 0 to 12.
    ASSERT_LE(map, 12) << "row " << row;
    ++counted[map];
    previousMap = map;
  }
  EXPECT_EQ(counted, kRowsPerMap);
}

TEST_F(MonsterTable, LevelsRiseWithinAMapAndVariantsFollowTheirMonster) {
  std::set<std::string> variantsSeen;
  // Last non-variant level on the current map. It is reset to 0 when the map changes, which row 1
  // also triggers, because row 0 has map 0.
  int levelSoFar = 0;
  for (std::size_t row = 1; row <= Mobs().HighSlot(); ++row) {
    const MonsterType& m = Mobs()[row];
    const MonsterType& before = Mobs()[row - 1];
    SCOPED_TRACE(m.Name);
    EXPECT_EQ(m.LevelMin, m.LevelMax);
    if (m.Map != before.Map) levelSoFar = 0;
    if (const Variant* variant = FindVariant(m.Name)) {
      variantsSeen.insert(m.Name);
      // A variant has level 0 and must sit directly after its monster, on the same map.
      EXPECT_EQ(m.LevelMin, 0);
      EXPECT_EQ(before.Name, variant->varies);
      EXPECT_EQ(before.Map, m.Map);
    } else if (m.Map >= 7) {
      EXPECT_EQ(m.LevelMin, 0);
    } else {
      // Levels may repeat but never fall, and are at least 1. Variants do not update levelSoFar,
      // so Ape Zombie at 44 is compared with Ape at 41, not with Ape+ at 0.
      EXPECT_GE(m.LevelMin, std::max(levelSoFar, 1));
      levelSoFar = m.LevelMin;
    }
  }
  // Each of the 15 variants must appear.
  EXPECT_EQ(variantsSeen.size(), std::size(kVariants));
}

TEST_F(MonsterTable, HealthStartsAtZero) {
  for (std::size_t row = 1; row <= Mobs().HighSlot(); ++row) {
    const MonsterType& m = Mobs()[row];
    SCOPED_TRACE(m.Name);
    EXPECT_EQ(m.HealthMin, 0);
    EXPECT_EQ(m.HealthMax, 0);
  }
}

TEST_F(MonsterTable, PictureIsTheNameWithoutBlanksAndNamesStayDistinct) {
  std::set<std::string> names;
  std::set<std::string> pictures;
  std::size_t longestName = 0;
  for (std::size_t row = 1; row <= Mobs().HighSlot(); ++row) {
    const MonsterType& m = Mobs()[row];
    SCOPED_TRACE(m.Name);
    ASSERT_FALSE(m.Name.empty());
    EXPECT_EQ(m.Picture, WithoutBlanks(m.Name));
    names.insert(m.Name);
    pictures.insert(m.Picture);
    longestName = std::max(longestName, m.Name.size());
  }
  // Both sets reaching 165 means no two names coincide, and no two pictures do either.
  EXPECT_EQ(names.size(), 165u);
  EXPECT_EQ(pictures.size(), 165u);  // names differ with blanks ignored, too
  // Row 155, "Libers Pertz von Zatellerean", is the longest name at 28 bytes.
  EXPECT_EQ(longestName, Mobs()[155].Name.size());
  EXPECT_EQ(longestName, 28u);

  // Names with '+' or '-' keep those characters in the picture.
  const struct {
    const char* name;
    const char* picture;
  } kKeptCharacters[] = {
      {"Scorlug+", "Scorlug+"},
      {"Auto Cannon-Op", "AutoCannon-Op"},
      {"Auto Cannon-Op+", "AutoCannon-Op+"},
      {"Hound S-01", "HoundS-01"},
      {"Two-headed Hound", "Two-headedHound"},
      {"Invader Excavator-R2", "InvaderExcavator-R2"},
  };
  for (const auto& c : kKeptCharacters) {
    EXPECT_EQ(Mobs()[FindMonsterByName(tables.Monsters, c.name)].Picture, c.picture) << c.name;
  }
}

TEST_F(MonsterTable, DescriptionsFitThePanelAndOnlyVariantsLackOne) {
  std::size_t longest = 0;
  for (std::size_t row = 1; row <= Mobs().HighSlot(); ++row) {
    const MonsterType& m = Mobs()[row];
    const std::string& text = m.Description;
    SCOPED_TRACE(m.Name);
    EXPECT_LE(text.size(), kLongestDescription);
    // Rejects control characters and anything outside ASCII, which also rules out multi-byte
    // UTF-8.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                            [](char c) { return c >= ' ' && c <= '~'; }));  // bytes = characters
    longest = std::max(longest, text.size());
    // Variants must have an empty description; every other row must have one.
    if (FindVariant(m.Name) != nullptr) {
      EXPECT_EQ(text, "");
      continue;
    }
    ASSERT_FALSE(text.empty());
    // Catches pieces of a long text joined without or with a doubled blank.
    EXPECT_EQ(text.back(), '.');
    EXPECT_EQ(text.find("  "), std::string::npos);
    EXPECT_FALSE(HasPunctuationWithoutBlank(text));
  }
  EXPECT_EQ(longest, kLongestDescription);
  EXPECT_EQ(Mobs()[FindMonsterByName(tables.Monsters, "Iron Gargoyle")].Description.size(), kLongestDescription);
  // Row 165's description must contain the quoted phrase, double quotes included.
  EXPECT_NE(Mobs()[165].Description.find("\"sin-repenting soul\""), std::string::npos);
}

TEST_F(MonsterTable, TellingRowsHoldTheirExactValues) {
  const struct {
    std::size_t row;
    const char* name;
    int map;
    int level;
    const char* picture;
    const char* description;
  } kCases[] = {
      {1, "Nipper Lug", 1, 1, "NipperLug",
       "Has sharp clawed paws, but they are not that threatening."},
      {4, "Scorlug+", 1, 0, "Scorlug+", ""},
      {9, "Lynxhorn Zombie Leader", 1, 20, "LynxhornZombieLeader",
       "The leader of Lynxhorn zombies."},
      {92, "Lihorn Zombie", 6, 91, "LihornZombie",
       "A giant creature that keeps the Undead Ground entrance from intruders."},
      {105, "Giant Scorpion", 7, 0, "GiantScorpion",
       " Rumor has it that there has been no survivor from this Giant Spider's poison."},
      {121, "Iron Gargoyle", 8, 0, "IronGargoyle",
       "An artificial creature that is made with iron. It stands motionless on the same spot, "
       "just like the other Gargoyles until an enemy gets near to it, and then attacks the "
       "enemy without any pre-warning. Has similar skin to an Iron Golem."},
      {155, "Libers Pertz von Zatellerean", 11, 0, "LibersPertzvonZatellerean",
       "A descendant of a historical vampire family, the Zatellerans. His name Libers means "
       "resurrection."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    const MonsterType& m = Mobs()[c.row];
    EXPECT_EQ(m.Name, c.name);
    EXPECT_EQ(m.Map, c.map);
    EXPECT_EQ(m.LevelMin, c.level);
    EXPECT_EQ(m.LevelMax, c.level);
    EXPECT_EQ(m.HealthMin + m.HealthMax, 0);
    EXPECT_EQ(m.Picture, c.picture);
    // Compared byte for byte, so Giant Scorpion's description must keep its leading blank.
    EXPECT_EQ(m.Description, c.description);
  }
}

// First and last row of every map: a row lost or doubled shifts one of them.
TEST_F(MonsterTable, EachMapStartsAndEndsWithItsMonsters) {
  const struct {
    std::size_t row;
    const char* name;
    int map;
    int level;
  } kCases[] = {
      {21, "Shade", 1, 60},
      {22, "Garlie", 2, 1},
      {42, "Lug Queen", 2, 60},
      {43, "Mantis", 3, 1},
      {61, "Moscutter Queen", 3, 60},
      {62, "Crag Turtle", 4, 51},
      {77, "Dark Blader", 4, 70},
      {78, "Auto Cannon-Op", 5, 65},
      {91, "Auto Cannon-Ex", 5, 87},
      {102, "Wraith", 6, 141},
      {103, "Stone Beetle", 7, 0},
      {112, "Hexscyther", 7, 0},
      {113, "Bloody Orc", 8, 0},
      {124, "Berderk Faello", 8, 0},
      {125, "Wurk", 9, 0},
      {140, "Zigdris Faello", 9, 0},
      {141, "Invader Mecha Ape T-2", 10, 0},
      {146, "Invader Mecha Spider R", 10, 0},
      {147, "Agrya", 11, 0},
      {156, "The Mergaheph", 11, 0},
      {157, "Prozaque von Zatellerean", 12, 0},
      {165, "Andreas Schultz", 12, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Mobs()[c.row].Name, c.name);
    EXPECT_EQ(Mobs()[c.row].Map, c.map);
    EXPECT_EQ(Mobs()[c.row].LevelMin, c.level);
  }
}

TEST_F(MonsterTable, FindByNameReturnsTheRowOfEveryName) {
  for (std::size_t row = 1; row <= Mobs().HighSlot(); ++row) {
    // Every built name leads back to its own row, which also relies on the names being distinct,
    // as checked above.
    EXPECT_EQ(FindMonsterByName(tables.Monsters, Mobs()[row].Name), row) << Mobs()[row].Name;
  }
}

TEST_F(MonsterTable, FindByNameNeedsTheExactName) {
  // The lookup matches case, blanks and the whole name: it does no trimming, finds no prefix and
  // ignores no blanks.
  for (const char* name : {"nipper lug", "NIPPER LUG", "NipperLug", "Nipper Lug ", " Nipper Lug",
                           "Nipper", "Scorlug++", "Hound S-0", "", "Frost Dragon"}) {
    EXPECT_EQ(FindMonsterByName(tables.Monsters, name), 0) << '"' << name << '"';
  }
}

TEST_F(MonsterTable, FindByNameTakesTheFirstMatchAndCopesWithNoTable) {
  // Row 50 now shares its name with row 102 ("Wraith"); the lookup must return the lower row.
  tables.Monsters.Row(50).Name = "Wraith";
  EXPECT_EQ(FindMonsterByName(tables.Monsters, "Wraith"), 50);

  // After Release the lookup finds nothing and gives 0, for an empty name too.
  tables.Monsters.Release();
  EXPECT_EQ(FindMonsterByName(tables.Monsters, "Wraith"), 0);
  EXPECT_EQ(FindMonsterByName(tables.Monsters, ""), 0);
  // Builds the table again after the release.
  BuildMonsterTable(tables);
}

}  // namespace
}  // namespace velmora
