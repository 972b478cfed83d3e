#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "quests/QuestView.h"

namespace velmora {
namespace {

QuestType Quest(const std::string& name, std::uint8_t level,
                std::initializer_list<std::uint8_t> maps) {
  QuestType q;
  q.Name = name;
  q.Level = level;
  q.Path = "путь " + name;
  std::uint8_t k = 1;
  for (const std::uint8_t map : maps) {
    q.PointMap[k] = map;
    q.PointX[k] = static_cast<std::uint8_t>(10 * k + level);
    q.PointY[k] = static_cast<std::uint8_t>(100 + k);
    q.PointText[k] = name + " " + std::to_string(k);
    ++k;
  }
  return q;
}

class QuestViewTest : public ::testing::Test {
 protected:
  QuestViewTest() {
    quests.SetSlots(4);
    quests.Row(1) = Quest("караван", 1, {2, 2, 5});
    quests.Row(2) = Quest("маяк", 2, {3});
    quests.Row(3) = Quest("берега", 3, {6, 0, 6});
    // As the page lists the quests once the file has been read.
    view.ListQuests();
  }

  Table<QuestType> quests;
  // Map 3 is missing.
  QuestView view{quests, [](int map) { return map != 3; }};
};

using Labels = QuestView::Labels;

void ExpectLabels(const QuestView& view, const Labels& expected) {
  EXPECT_EQ(view.Shown().Level, expected.Level);
  EXPECT_EQ(view.Shown().Name, expected.Name);
  EXPECT_EQ(view.Shown().Coordinates, expected.Coordinates);
  EXPECT_EQ(view.Shown().Description, expected.Description);
  EXPECT_EQ(view.Shown().Path, expected.Path);
}

TEST_F(QuestViewTest, StartsWithQuestionMarksAndOneRowPerQuest) {
  ExpectLabels(view, {"?", "?", "? x ?", "", ""});
  EXPECT_EQ(view.Quest(), 0);
  EXPECT_EQ(view.Points(), PointChoice{});
  EXPECT_EQ(view.Shows(), 0);
  EXPECT_TRUE(view.PointsSummary().Empty()) << "no points to tell of";
  EXPECT_EQ(view.ListSummary().SourceText(), "3 квестов в списке");
  const std::vector<QuestView::Row> rows = view.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].Level, "2");
  EXPECT_EQ(rows[1].Name, "маяк");
  EXPECT_EQ(rows[2].Path, "путь берега");
  EXPECT_TRUE(QuestView(Table<QuestType>{}, nullptr).Rows().empty());
}

// The list narrowed by the search keeps table rows: the quest chosen stays shown, its list row
// follows the filter, and a list row stands for the quest listed there.
TEST_F(QuestViewTest, FilterNarrowsTheListAndKeepsTheChosenQuest) {
  view.ChooseQuest(3);
  const int shows = view.Shows();
  EXPECT_TRUE(view.SetFilter("МАЯК"));
  EXPECT_EQ(view.Listed(), std::vector<std::uint16_t>({2}));
  EXPECT_EQ(view.ListSummary().N(), 1);
  ASSERT_EQ(view.Rows().size(), 1u);
  EXPECT_EQ(view.Rows()[0].Name, "маяк");
  EXPECT_EQ(view.Rows()[0].Quest, 2);
  EXPECT_EQ(view.Quest(), 3);
  EXPECT_EQ(view.Shows(), shows);
  EXPECT_EQ(view.ListIndexOf(3), -1);
  EXPECT_EQ(view.ListedQuest(0), 2);
  EXPECT_EQ(view.ListedQuest(1), 0);
  EXPECT_EQ(view.ListedQuest(-1), 0);
  EXPECT_FALSE(view.SetFilter("маяк "));  // the same quests

  view.ChooseQuest(view.ListedQuest(0));
  ExpectLabels(view, {"2", "маяк", "12 x 101", "маяк 1", "путь маяк"});
  EXPECT_TRUE(view.SetFilter("2-3"));
  EXPECT_EQ(view.Listed(), std::vector<std::uint16_t>({2, 3}));
  EXPECT_EQ(view.ListIndexOf(2), 0);
  EXPECT_TRUE(view.SetFilter("дракон"));
  EXPECT_TRUE(view.Listed().empty());
  EXPECT_EQ(view.ListSummary().N(), 0);
  EXPECT_TRUE(view.SetFilter(""));
  EXPECT_EQ(view.Listed(), std::vector<std::uint16_t>({1, 2, 3}));
  EXPECT_EQ(view.ListIndexOf(2), 1);
  EXPECT_EQ(view.Filter(), "");
}

TEST_F(QuestViewTest, ChosenQuestWalksItsPoints) {
  view.ChooseQuest(3);  // choosing shows the quest from its first point
  EXPECT_EQ(view.Points(), (PointChoice{{1, 3}, 0}));
  EXPECT_EQ(view.PointsSummary().SourceText(), "У квеста 2 точек");
  EXPECT_EQ(view.ShownPoint(), 1);
  ExpectLabels(view, {"3", "берега", "13 x 101", "берега 1", "путь берега"});
  EXPECT_EQ(view.Drawing(), QuestMapDrawing(quests[3], 1, [](int) { return true; }));
  EXPECT_EQ(view.Shows(), 1);
  view.ChooseQuest(3);  // chosen already: nothing
  EXPECT_EQ(view.Shows(), 1);

  view.PreviousPoint();  // on the first entry: nothing
  EXPECT_EQ(view.Shows(), 1);
  view.NextPoint();
  EXPECT_EQ(view.Points().Selected, 1);
  EXPECT_EQ(view.ShownPoint(), 3);
  ExpectLabels(view, {"3", "берега", "33 x 103", "берега 3", "путь берега"});
  view.NextPoint();  // past the last: the quest again from its first point
  EXPECT_EQ(view.Points(), (PointChoice{{1, 3}, 0}));
  EXPECT_EQ(view.ShownPoint(), 1);
  EXPECT_EQ(view.Shows(), 3);
  view.NextPoint();
  view.PreviousPoint();
  EXPECT_EQ(view.ShownPoint(), 1);
  EXPECT_EQ(view.Shows(), 5);
}

// Choosing a point shows it whole: map, markers, description and coordinates together.
TEST_F(QuestViewTest, ChoosingAPointShowsIt) {
  view.ChooseQuest(1);
  const DrawList first = view.Drawing();
  view.ChoosePoint(2);
  EXPECT_EQ(view.ChosenPoint(), 3);
  EXPECT_EQ(view.ShownPoint(), 3);
  ExpectLabels(view, {"1", "караван", "31 x 103", "караван 3", "путь караван"});
  EXPECT_EQ(view.Shows(), 2);
  EXPECT_NE(view.Drawing(), first);
  view.ChoosePoint(-1);  // no entry: what is shown stays
  EXPECT_EQ(view.ShownPoint(), 3);
  EXPECT_EQ(view.Shows(), 2);
  view.ChooseEntry(2);
  view.ShowChosenPoint();  // "Показать" shows it again
  EXPECT_EQ(view.ShownPoint(), 3);
  EXPECT_EQ(view.Shows(), 3);
}

TEST_F(QuestViewTest, MissingMapDrawsBlack) {
  view.ChooseQuest(2);
  ASSERT_FALSE(view.Drawing().empty());
  EXPECT_EQ(view.Drawing().front(), (DrawOp{FillRect{0, 0, 512, 512, kBlack}}));
}

// The list's selection moved (by keyboard): the new quest whole, from its first point, never
// with the point list of the quest shown before.
TEST_F(QuestViewTest, MovingTheListShowsTheNewQuestWhole) {
  view.ChooseQuest(1);
  view.NextPoint();
  ASSERT_EQ(view.ShownPoint(), 2);
  view.ChooseQuest(3);
  EXPECT_EQ(view.Points(), (PointChoice{{1, 3}, 0}));
  EXPECT_EQ(view.ShownPoint(), 1);
  ExpectLabels(view, {"3", "берега", "13 x 101", "берега 1", "путь берега"});
  EXPECT_EQ(view.Drawing(), QuestMapDrawing(quests[3], 1, [](int) { return true; }));
  view.ChoosePoint(1);
  view.ShowChosenPoint();  // "Показать": the new quest's own point 3
  EXPECT_EQ(view.ShownPoint(), 3);
  ExpectLabels(view, {"3", "берега", "33 x 103", "берега 3", "путь берега"});

  // No row selected: the empty record, the coordinates left as they were.
  view.ChooseQuest(0);
  EXPECT_EQ(view.Points(), PointChoice{});
  ExpectLabels(view, {"0", "", "33 x 103", "", ""});
  EXPECT_EQ(view.Drawing(), DrawList{});

  // A quest shown by number while none is chosen takes its coordinates from the empty record.
  view.ShowQuestPoint(0, 1);
  EXPECT_EQ(view.Points(), (PointChoice{{1, 2, 3}, 0}));
  ExpectLabels(view, {"1", "караван", "0 x 0", "караван 1", "путь караван"});
}

}  // namespace
}  // namespace velmora
