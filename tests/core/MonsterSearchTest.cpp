/*
 * Checks MonsterSearch, which finds monsters whose name contains the search text. The cases show
 * that matching ignores letter case in Latin and Cyrillic and ignores blanks around the text. They
 * also show that '+' and '-' are matched literally and that hits come in table row order, each
 * with row, name, level text, map number and map name. An empty text, or one that matches nothing,
 * gives no hits, and a monster whose map is 0 or 13 is left out. SearchLine turns a hit into a
 * Phrase whose arguments are plain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedb/GameDatabase.h"
#include "monsters/MonsterSearch.h"

namespace velmora {
namespace {

struct SearchCase {
  const char* text;
  std::vector<MonsterHit> hits;
};

TEST(MonsterSearchTest, FindsAnyPartOfANameOnEveryMap) {
  GameDatabase db;
  BuildAllTables(db);
  const MonsterSearch search(db.Monsters);
  const SearchCase cases[] = {
      {"ZOMBIE",
       {{6, "Zombie Maid", "9", 1, "Bloody Ice"},
        {7, "Zombie", "12", 1, "Bloody Ice"},
        {8, "Lynxhorn Zombie", "15", 1, "Bloody Ice"},
        {9, "Lynxhorn Zombie Leader", "20", 1, "Bloody Ice"},
        {14, "Hound Zombie", "37", 1, "Bloody Ice"},
        {15, "Pantherhorn Zombie", "40", 1, "Bloody Ice"},
        {18, "Ape Zombie", "44", 1, "Bloody Ice"},
        {92, "Lihorn Zombie", "91", 6, "Undead Ground"},
        {94, "Zombie Fighter", "101", 6, "Undead Ground"},
        {95, "Zombie Slater", "106", 6, "Undead Ground"},
        {96, "Zombie Knight", "111", 6, "Undead Ground"},
        {152, "General Zombie", "?", 11, "Tower of the Dead B1F"}}},
      {"cannon-op",
       {{78, "Auto Cannon-Op", "65", 5, "Fort. Ruina"},
        {79, "Auto Cannon-Op+", "?", 5, "Fort. Ruina"}}},
      {" mecha spider r ", {{146, "Invader Mecha Spider R", "?", 10, "Ruina Station"}}},
      {"andreas", {{165, "Andreas Schultz", "?", 12, "Tower of the Dead B2F"}}},
      {"Scorlug+", {{4, "Scorlug+", "?", 1, "Bloody Ice"}}},
      {"дракон", {}},
      {"", {}},
  };
  for (const SearchCase& c : cases) EXPECT_EQ(search.Find(c.text), c.hits) << c.text;
}

// Sets only name, map and levels; all other fields keep their defaults.
MonsterType Mob(const std::string& name, std::uint8_t map, std::uint8_t low, std::uint8_t high) {
  MonsterType mob;
  mob.Name = name;
  mob.Map = map;
  mob.LevelMin = low;
  mob.LevelMax = high;
  return mob;
}

TEST(MonsterSearchTest, CyrillicNamesAndMonstersOfNoMap) {
  Table<MonsterType> monsters;
  // Six slots, 0 to 5; slot 0 is left empty.
  monsters.SetSlots(6);
  monsters.Row(1) = Mob("Ледяной ВОЛК", 1, 5, 7);
  monsters.Row(2) = Mob("Волчица", 2, 3, 3);
  monsters.Row(3) = Mob("Волк-одиночка", 12, 0, 0);
  monsters.Row(4) = Mob("Волк без карты", 0, 1, 1);
  monsters.Row(5) = Mob("Волк за картами", 13, 1, 1);
  const MonsterSearch search(monsters);
  // Rows 4 (map 0) and 5 (map 13) match by name but are not returned; row 3 on map 12 is returned,
  // with levels 0-0 shown as "?". "Волчица" does not contain "волк", so it is not a hit.
  EXPECT_EQ(search.Find("волк"), std::vector<MonsterHit>({
                                     {1, "Ледяной ВОЛК", "5-7", 1, "Bloody Ice"},
                                     {3, "Волк-одиночка", "?", 12, "Tower of the Dead B2F"},
                                 }));
  // An upper-case query finds a name written in lower case.
  EXPECT_EQ(search.Find("ВОЛЧ"),
            std::vector<MonsterHit>({{2, "Волчица", "3", 2, "Desert Scream"}}));
}

TEST(MonsterSearchTest, ResultLineNamesLevelAndMap) {
  // Joins the name, "ур. " with the level text, and the map name, with em dashes between them.
  const Phrase shade = SearchLine({21, "Shade", "60", 1, "Bloody Ice"});
  EXPECT_EQ(shade.SourceText(), "Shade — ур. 60 — Bloody Ice");
  EXPECT_EQ(SearchLine({152, "General Zombie", "?", 11, "Tower of the Dead B1F"}).SourceText(),
            "General Zombie — ур. ? — Tower of the Dead B1F");
  // The game's names and the level are no words of the interface: no language changes them.
  ASSERT_EQ(shade.Args().size(), 3u);
  // Name, level and map each go in as plain arguments.
  for (const Phrase& arg : shade.Args()) EXPECT_TRUE(arg.IsPlain()) << arg;
}

}  // namespace
}  // namespace velmora
