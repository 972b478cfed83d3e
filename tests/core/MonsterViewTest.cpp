/*
 * Checks MonsterView, which lists the monsters of one chosen map and tracks which list entries are
 * selected. ChooseMap fills Rows with the table row numbers of that map, in table order. Name,
 * LevelText and SetSelected take positions in that list, while IndexOf, SpawnsToDraw and PanelRow
 * speak in table rows. Choosing a different map clears the selection and the panel; choosing the
 * current map again returns false and keeps the selection. Each test builds its own database in
 * the fixture, so edits to its rows stay within that test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "gamedb/GameDatabase.h"
#include "monsters/MonsterList.h"
#include "monsters/MonsterView.h"

namespace velmora {
namespace {

constexpr Colour kBlue{0, 0, 255};
constexpr Colour kRed{255, 0, 0};

class MonsterViewTest : public ::testing::Test {
 protected:
  MonsterViewTest() { BuildMonsterTable(db); }

  GameDatabase db;
};

TEST_F(MonsterViewTest, NoMapAndNothingToDrawAtFirst) {
  const MonsterView view(db.Monsters);
  EXPECT_EQ(view.CurrentMobMap(), 0);
  EXPECT_TRUE(view.Rows().empty());
  EXPECT_TRUE(view.SpawnsToDraw().empty());
  EXPECT_EQ(view.PanelRow(), 0);
  EXPECT_TRUE(view.ListSummary().Empty()) << "no list to tell of";
}

TEST_F(MonsterViewTest, AMapListsItsRowsInTableOrderWithTheirTexts) {
  MonsterView view(db.Monsters);
  ASSERT_TRUE(view.ChooseMap(1));
  EXPECT_EQ(view.CurrentMobMap(), 1);
  ASSERT_EQ(view.Rows().size(), 21u);
  // Map 1 is rows 1 to 21, so entry i holds row i + 1.
  for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(view.Rows()[i], i + 1);
  EXPECT_EQ(view.Name(0), "Nipper Lug");
  EXPECT_EQ(view.LevelText(0), "1");
  EXPECT_EQ(view.Name(3), "Scorlug+");
  EXPECT_EQ(view.LevelText(3), "?");
  EXPECT_EQ(view.LevelText(20), "60");
  // The summary phrase carries the row count, which N() reads back.
  EXPECT_EQ(view.ListSummary().SourceText(), "21 монстров на карте");

  view.ShowPanel(5);
  ASSERT_TRUE(view.ChooseMap(10));
  EXPECT_EQ(view.Rows(), MapMonsters(db.Monsters, 10));
  EXPECT_EQ(view.Rows().size(), 6u);
  EXPECT_EQ(view.ListSummary().N(), 6);
  EXPECT_EQ(view.PanelMonster(), 0) << "the panel belongs to the map left";
}

TEST_F(MonsterViewTest, AMonsterOfTheCurrentMapHasItsEntry) {
  MonsterView view(db.Monsters);
  // IndexOf turns a table row into a list position. It gives nullopt when no map is chosen, when
  // the row is on another map, or for row 0.
  EXPECT_EQ(view.IndexOf(21), std::nullopt);  // no map yet
  ASSERT_TRUE(view.ChooseMap(1));
  EXPECT_EQ(view.IndexOf(1), 0u);
  EXPECT_EQ(view.IndexOf(21), 20u);           // "Shade"
  EXPECT_EQ(view.IndexOf(22), std::nullopt);  // "Garlie" lives on map 2
  EXPECT_EQ(view.IndexOf(0), std::nullopt);
}

// Each map's rows run without a gap from its first to its last, the table's last row
// included.
TEST_F(MonsterViewTest, EveryMapListsItsRowsFromFirstToLast) {
  const struct {
    std::uint8_t map;
    std::uint16_t first, last;
    const char* firstName;
    const char* lastName;
  } maps[] = {
      {1, 1, 21, "Nipper Lug", "Shade"},
      {2, 22, 42, "Garlie", "Lug Queen"},
      {3, 43, 61, "Mantis", "Moscutter Queen"},
      {4, 62, 77, "Crag Turtle", "Dark Blader"},
      {5, 78, 91, "Auto Cannon-Op", "Auto Cannon-Ex"},
      {6, 92, 102, "Lihorn Zombie", "Wraith"},
      {7, 103, 112, "Stone Beetle", "Hexscyther"},
      {8, 113, 124, "Bloody Orc", "Berderk Faello"},
      {9, 125, 140, "Wurk", "Zigdris Faello"},
      {10, 141, 146, "Invader Mecha Ape T-2", "Invader Mecha Spider R"},
      {11, 147, 156, "Agrya", "The Mergaheph"},
      {12, 157, 165, "Prozaque von Zatellerean", "Andreas Schultz"},
  };
  MonsterView view(db.Monsters);
  for (const auto& m : maps) {
    SCOPED_TRACE(static_cast<int>(m.map));
    ASSERT_TRUE(view.ChooseMap(m.map));
    std::vector<std::uint16_t> rows;
    for (std::uint16_t row = m.first; row <= m.last; ++row) rows.push_back(row);
    EXPECT_EQ(view.Rows(), rows);
    ASSERT_FALSE(view.Rows().empty());
    EXPECT_EQ(view.Name(0), m.firstName);
    EXPECT_EQ(view.Name(view.Rows().size() - 1), m.lastName);
  }
}

TEST_F(MonsterViewTest, ChoosingTheCurrentMapAgainKeepsTheSelection) {
  MonsterView view(db.Monsters);
  view.ChooseMap(1);
  // Selects positions 2 to 5 inclusive, four entries.
  view.SetSelected(2, 5, true);
  // Same map, so ChooseMap returns false and the selection stays.
  EXPECT_FALSE(view.ChooseMap(1));
  EXPECT_EQ(view.SelectedCount(), 4u);

  // Another map starts with nothing selected.
  EXPECT_TRUE(view.ChooseMap(2));
  EXPECT_EQ(view.SelectedCount(), 0u);
  EXPECT_TRUE(view.SpawnsToDraw().empty());
}

TEST_F(MonsterViewTest, SelectedRowsDrawFromTheTopInTheirColours) {
  MonsterView view(db.Monsters);
  view.ChooseMap(1);
  view.SetSelected(20, 20, true);
  // Position 20 is row 21; a lone selection is drawn blue.
  EXPECT_EQ(view.SpawnsToDraw(), (std::vector<MobSpawn>{{21, kBlue}}));
  view.SetSelected(1, 1, true);
  // Spawns come in row order; with two selected, the top one is blue and the last red.
  EXPECT_EQ(view.SpawnsToDraw(), (std::vector<MobSpawn>{{2, kBlue}, {21, kRed}}));
  // In every case here, PanelRow is the first row that SpawnsToDraw lists.
  EXPECT_EQ(view.PanelRow(), 2);

  view.SetSelected(0, 3, true);
  // With five selected, the colours run from grey through olive, yellow and orange to red for the
  // last.
  EXPECT_EQ(view.SpawnsToDraw(),
            (std::vector<MobSpawn>{{1, {128, 128, 127}},
                                   {2, {191, 191, 64}},
                                   {3, {255, 255, 0}},
                                   {4, {255, 128, 0}},
                                   {21, kRed}}));
  EXPECT_EQ(view.PanelRow(), 1);

  view.SetSelected(0, 2, false);
  EXPECT_EQ(view.PanelRow(), 4);
  // An end past the list is accepted; clearing everything leaves PanelRow at 0.
  view.SetSelected(0, 100, false);  // past the list's end
  EXPECT_EQ(view.SelectedCount(), 0u);
  EXPECT_EQ(view.PanelRow(), 0);
}

TEST_F(MonsterViewTest, EntriesKeepTheirOwnRowsWhenNamesRepeat) {
  // A later row of the same map named like an earlier one draws its own spawn file.
  db.Monsters.Row(5).Name = db.Monsters[2].Name;
  MonsterView view(db.Monsters);
  view.ChooseMap(1);
  view.SetSelected(4, 4, true);
  // Position 4 still draws row 5, so entries are tied to rows, not looked up by name.
  EXPECT_EQ(view.SpawnsToDraw(), (std::vector<MobSpawn>{{5, kBlue}}));
  EXPECT_EQ(view.PanelRow(), 5);
}

}  // namespace
}  // namespace velmora
