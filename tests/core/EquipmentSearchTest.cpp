#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/EquipmentSearch.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

struct SearchCase {
  const char* text;
  std::vector<EquipmentHit> hits;
};

TEST(EquipmentSearchTest, FindsAnyPartOfANameInEveryKind) {
  GameDatabase db;
  BuildAllTables(db);
  const EquipmentSearch search(db);
  const SearchCase cases[] = {
      {"Bluestin Orb", {{45, "Bluestin Orb", "Orb", 5}}},
      {"TITANIUM great",
       {{6, "Titanium Great Sword", "Great Sword", 6},
        {7, "Shadowtitanium Great Sword", "Great Sword", 7}}},
      {"  gauntlet (wa) ",
       {{89, "Shineguard Gauntlet (WA)", "Armorset", 9},
        {97, "Mithril Gauntlet (WA)", "Armorset", 10}}},
      {"aRaMiD bAtTlEhElM", {{119, "Aramid Battlehelm", "Battleset", 4}}},
      {"martialsuit",
       {{152, "Martialsuit", "Martialset", 1},
        {156, "Reinforced Martialsuit", "Martialset", 2},
        {160, "Silk Martialsuit", "Martialset", 3},
        {164, "Aramid Martialsuit", "Martialset", 4},
        {168, "Bluestin Martialsuit", "Martialset", 5},
        {172, "Titanium Martialsuit", "Martialset", 6},
        {176, "Osmium Martialsuit", "Martialset", 8}}},
      {"меч", {}},
      {"Great  Sword", {}},  // the blanks inside the text count
      {"", {}},
      {"   ", {}},
  };
  for (const SearchCase& c : cases) EXPECT_EQ(search.Find(c.text), c.hits) << c.text;
  // Every kind is searched: "o" is in names of all nine.
  std::vector<bool> kinds(10, false);
  for (const EquipmentHit& hit : search.Find("O")) kinds[db.Equipment[hit.Row].Kind] = true;
  EXPECT_EQ(kinds,
            std::vector<bool>({false, true, true, true, true, true, true, true, true, true}));
}

TEST(EquipmentSearchTest, CyrillicNamesIgnoreLetterCase) {
  GameDatabase db;
  BuildAllTables(db);
  db.Equipment.Row(1).Name = "Ёлочный Меч";
  db.Equipment.Row(42).Name = "Сфера ЯРОСТИ";
  const EquipmentSearch search(db);
  EXPECT_EQ(search.Find("ЁЛОЧНЫЙ меч"),
            std::vector<EquipmentHit>({{1, "Ёлочный Меч", "Great Sword", 1}}));
  EXPECT_EQ(search.Find("ярост"), std::vector<EquipmentHit>({{42, "Сфера ЯРОСТИ", "Orb", 2}}));
  EXPECT_TRUE(search.Find("елочный").empty());  // е and ё are different letters
}

TEST(EquipmentSearchTest, ARowOfNoKindIsNotOffered) {
  GameDatabase db;
  BuildAllTables(db);
  db.Equipment.Row(45).Kind = 0;
  db.Equipment.Row(55).Kind = 10;
  EXPECT_TRUE(EquipmentSearch(db).Find("Bluestin O").empty());
  EXPECT_TRUE(EquipmentSearch(db).Find("Bluestin Cr").empty());
}

TEST(EquipmentSearchTest, ResultLineNamesKindAndGrade) {
  EXPECT_EQ(SearchLine({45, "Bluestin Orb", "Orb", 5}), "Bluestin Orb — Orb — грейд 5");
  EXPECT_EQ(SearchLine({97, "Mithril Gauntlet (WA)", "Armorset", 10}),
            "Mithril Gauntlet (WA) — Armorset — грейд 10");
}

}  // namespace
}  // namespace velmora
