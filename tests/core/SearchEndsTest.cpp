#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/EquipmentSearch.h"
#include "gamedb/GameDatabase.h"
#include "monsters/MonsterSearch.h"
#include "quests/QuestSearch.h"

namespace velmora {
namespace {

// The first and the last row of each table are found by search, as the tables give them: an
// end of a range left out of a loop would leave a row no search can reach.
TEST(SearchEnds, TheFirstAndLastRowOfEveryTableAreFound) {
  GameDatabase db;
  BuildAllTables(db);
  const EquipmentSearch items(db);
  const struct {
    const char* text;
    std::uint16_t row;
  } itemEnds[] = {{"Great Sword", 1}, {"Mithril Suit (WI)", 192}};
  for (const auto& c : itemEnds) {
    const std::vector<EquipmentHit> hits = items.Find(c.text);
    ASSERT_FALSE(hits.empty()) << c.text;
    EXPECT_EQ(c.row == 1 ? hits.front().Row : hits.back().Row, c.row) << c.text;
  }

  const MonsterSearch monsters(db.Monsters);
  const struct {
    const char* text;
    std::uint16_t row;
  } monsterEnds[] = {{"Nipper Lug", 1}, {"Andreas Schultz", 165}};
  for (const auto& c : monsterEnds) {
    const std::vector<MonsterHit> hits = monsters.Find(c.text);
    ASSERT_EQ(hits.size(), 1u) << c.text;
    EXPECT_EQ(hits.front().Row, c.row) << c.text;
  }

  // The quests file's first and last record, by name and by level.
  Table<QuestType> quests;
  quests.SetSlots(4);
  quests.Row(1).Name = "Первый квест";
  quests.Row(1).Level = 1;
  quests.Row(2).Name = "Средний квест";
  quests.Row(2).Level = 50;
  quests.Row(3).Name = "Последний квест";
  quests.Row(3).Level = 255;
  const QuestSearch search(quests);
  EXPECT_EQ(search.Find("первый"), std::vector<std::uint16_t>{1});
  EXPECT_EQ(search.Find("последний"), std::vector<std::uint16_t>{3});
  EXPECT_EQ(search.Find("1"), std::vector<std::uint16_t>{1});
  EXPECT_EQ(search.Find("255"), std::vector<std::uint16_t>{3});
  EXPECT_EQ(search.Find(""), (std::vector<std::uint16_t>{1, 2, 3}));
}

}  // namespace
}  // namespace velmora
