/*
 * Checks the quest-point navigation helpers as plain functions. ComposeQuestPoint turns a quest
 * record, a point number and the current point list into labels, a point list and draw operations.
 * NextPointEntry, PreviousPointEntry and SelectedPoint move and read the selection between those
 * calls. The expected drawings are built from the pieces the code under test emits (a map picture,
 * the ring from RingAt and the markers from DrawPointMarker), joined in paint order. The walking
 * tests pass each returned selection back into the next ComposeQuestPoint call, along with the
 * point that SelectedPoint reads from that same choice.
 */
#include <gtest/gtest.h>

#include <set>

#include "quests/QuestNavigation.h"

namespace velmora {
namespace {

// Builds a quest whose point k (counting from 1) lies on the k-th map given, at x = 10k and y =
// 100 + k. Points beyond the list keep the values a default QuestType has.
QuestType Quest(std::initializer_list<std::uint8_t> maps) {
  QuestType q;
  q.Name = "Пропавший караван";
  q.Level = 17;
  q.Path = "Порт, затем на север";
  std::uint8_t k = 1;
  for (const std::uint8_t map : maps) {
    q.PointMap[k] = map;
    q.PointX[k] = static_cast<std::uint8_t>(10 * k);
    q.PointY[k] = static_cast<std::uint8_t>(100 + k);
    q.PointText[k] = "точка " + std::to_string(k);
    ++k;
  }
  return q;
}

DrawPicture MapOp(int map) { return {0, 0, PictureSource::Map, map}; }
// Takes the marker from a scratch list, so the expected position always uses DrawPointMarker's own
// offset. at(0) throws for a point outside 1..5, where DrawPointMarker emits nothing, so this is
// only called for existing points.
DrawPicture MarkerOp(const QuestType& q, std::uint8_t k) {
  DrawList ops;
  DrawPointMarker(ops, k, q.PointX[k], q.PointY[k]);
  return std::get<DrawPicture>(ops.at(0));
}
// QuestMapDrawing puts this 512 by 512 black square at the origin in place of a map that is not
// loaded.
const DrawOp kBlackMap = FillRect{0, 0, 512, 512, kBlack};

// The ring of the shown point's marker at (left, top): dark, yellow, dark frames around it.
DrawList RingAt(int left, int top) {
  DrawList ops;
  const Colour yellow{255, 215, 0};
  const struct {
    int inset, size, thickness;
    Colour colour;
  } frames[] = {{5, 26, 1, kBlack}, {4, 24, 2, yellow}, {2, 20, 1, kBlack}};
  for (const auto& f : frames) {
    // Each frame is four rectangles: full-width top and bottom edges, then sides that span only
    // the height between them. For the first frame at (297, 355): l = 292 and t = 350, the bottom
    // edge sits at 350 + 26 - 1 = 375, and the sides stand at x 292 and 317 from y 351 with height
    // 24.
    const int l = left - f.inset, t = top - f.inset, n = f.size, w = f.thickness;
    ops.push_back(FillRect{l, t, n, w, f.colour});
    ops.push_back(FillRect{l, t + n - w, n, w, f.colour});
    ops.push_back(FillRect{l, t + w, w, n - 2 * w, f.colour});
    ops.push_back(FillRect{l + n - w, t + w, w, n - 2 * w, f.colour});
  }
  return ops;
}
DrawList RingOf(const QuestType& q, std::uint8_t k) {
  const DrawPicture marker = MarkerOp(q, k);
  return RingAt(marker.X, marker.Y);
}
DrawList Joined(std::initializer_list<DrawList> parts) {
  DrawList all;
  for (const DrawList& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Every map counts as loaded, so no map picture is swapped for black.
const MapLoaded kAllMaps = [](int) { return true; };

// The shown point's marker at (297, 355) gets its ring, typed out; the marker stays as it is.
TEST(QuestNavigationTest, TheShownPointsMarkerIsRinged) {
  DrawList ops;
  // The ring uses the same offset as the marker, so (100, 50) becomes (297, 355).
  DrawShownPointRing(ops, 100, 50);
  const Colour yellow{255, 215, 0};
  EXPECT_EQ(ops, (DrawList{FillRect{292, 350, 26, 1, kBlack}, FillRect{292, 375, 26, 1, kBlack},
                           FillRect{292, 351, 1, 24, kBlack}, FillRect{317, 351, 1, 24, kBlack},
                           FillRect{293, 351, 24, 2, yellow}, FillRect{293, 373, 24, 2, yellow},
                           FillRect{293, 353, 2, 20, yellow}, FillRect{315, 353, 2, 20, yellow},
                           FillRect{295, 353, 20, 1, kBlack}, FillRect{295, 372, 20, 1, kBlack},
                           FillRect{295, 354, 1, 18, kBlack}, FillRect{314, 354, 1, 18, kBlack}}));
  EXPECT_EQ(ops, RingAt(297, 355));

  const QuestType q = Quest({3, 3, 3});
  // Paint order: the map, then the markers of the points on that map in point order, with the
  // shown point's ring placed just before its own marker, so the marker is painted over the ring.
  EXPECT_EQ(QuestMapDrawing(q, 2, kAllMaps),
            Joined({{MapOp(3), MarkerOp(q, 1)}, RingOf(q, 2), {MarkerOp(q, 2), MarkerOp(q, 3)}}));
}

TEST(QuestNavigationTest, MarkerOpIsEntryKMinusOneAtItsPlace) {
  DrawList ops;
  DrawPointMarker(ops, 3, 100, 50);
  DrawPointMarker(ops, 0, 100, 50);  // no such point: nothing
  DrawPointMarker(ops, 6, 100, 50);
  // Only point 3 emits a picture: its index is k - 1 = 2, and its position is the given
  // coordinates shifted by (197, 305).
  EXPECT_EQ(ops, (DrawList{DrawPicture{297, 355, PictureSource::Point, 2}}));
}

// Points on maps 2, 2 and 5, walked with "Следующая" to the wrap.
TEST(QuestNavigationTest, NextWalksThePointsAndWrapsToARebuiltList) {
  const QuestType q = Quest({2, 2, 5});

  // Point 0 with an empty choice starts afresh: the list is rebuilt from the existing points, and
  // entry 0 is selected and shown.
  QuestPointView view = ComposeQuestPoint(q, 0, {}, kAllMaps);
  EXPECT_TRUE(view.Rebuild);
  EXPECT_EQ(view.Points, (PointChoice{{1, 2, 3}, 0}));
  // Point 3 lies on map 5, so only the markers of points 1 and 2 go onto map 2.
  EXPECT_EQ(view.Drawing, Joined({{MapOp(2)}, RingOf(q, 1), {MarkerOp(q, 1), MarkerOp(q, 2)}}));
  EXPECT_EQ(view.Level, "17");
  EXPECT_EQ(view.Name, "Пропавший караван");
  EXPECT_EQ(view.Description, "точка 1");
  EXPECT_EQ(view.Path, "Порт, затем на север");

  PointChoice choice = view.Points;
  choice.Selected = NextPointEntry(choice.Selected, 3).value();
  ASSERT_EQ(SelectedPoint(choice), 2);
  // Passing the choice back keeps the list, so Rebuild is false and the returned Points equal the
  // choice.
  view = ComposeQuestPoint(q, SelectedPoint(choice), choice, kAllMaps);
  EXPECT_FALSE(view.Rebuild);
  EXPECT_EQ(view.Points, choice);
  EXPECT_EQ(view.Drawing, Joined({{MapOp(2), MarkerOp(q, 1)}, RingOf(q, 2), {MarkerOp(q, 2)}}));
  EXPECT_EQ(view.Description, "точка 2");

  choice.Selected = NextPointEntry(choice.Selected, 3).value();
  view = ComposeQuestPoint(q, SelectedPoint(choice), choice, kAllMaps);
  EXPECT_EQ(view.Drawing, Joined({{MapOp(5)}, RingOf(q, 3), {MarkerOp(q, 3)}}));
  EXPECT_EQ(view.Description, "точка 3");

  // Past the last point the selection empties and the quest starts again.
  choice.Selected = NextPointEntry(choice.Selected, 3).value();
  // The emptied selection reads as point 0, which makes ComposeQuestPoint rebuild the list as on a
  // fresh start.
  EXPECT_EQ(choice.Selected, -1);
  EXPECT_EQ(SelectedPoint(choice), 0);
  view = ComposeQuestPoint(q, SelectedPoint(choice), choice, kAllMaps);
  EXPECT_TRUE(view.Rebuild);
  EXPECT_EQ(view.Points, (PointChoice{{1, 2, 3}, 0}));
  EXPECT_EQ(view.Drawing, Joined({{MapOp(2)}, RingOf(q, 1), {MarkerOp(q, 1), MarkerOp(q, 2)}}));
}

TEST(QuestNavigationTest, NextAndPreviousEntries) {
  struct Case {
    int selected, count;
    std::optional<int> next, previous;
  };
  // Next is the following entry, or -1 once it would reach count. Previous is the entry before, or
  // none below entry 1. With count 0, next from -1 stays -1 because entry 0 is not below 0.
  const Case cases[] = {
      {0, 3, 1, std::nullopt},  // first point: "Предыдущая" does nothing
      {1, 3, 2, 0},
      {2, 3, -1, 1},              // last point: the selection empties
      {-1, 3, 0, std::nullopt},   // nothing selected
      {-1, 0, -1, std::nullopt},  // empty list: shows the quest from its start
      {0, 1, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.selected << " of " << c.count);
    EXPECT_EQ(NextPointEntry(c.selected, c.count), c.next);
    EXPECT_EQ(PreviousPointEntry(c.selected), c.previous);
  }
}

TEST(QuestNavigationTest, CoordinatesOfAPoint) {
  const QuestType q = Quest({2, 2, 5});
  // Formatted as "x x y" from the point's bytes: point 3 gives 30 and 103. Points outside 1..5
  // give no coordinates.
  EXPECT_EQ(PointCoordinates(q, 3), "30 x 103");
  EXPECT_EQ(PointCoordinates(q, 0), std::nullopt);
  EXPECT_EQ(PointCoordinates(q, 6), std::nullopt);
}

TEST(QuestNavigationTest, MapsByNumberMissingMapIsBlackOutOfRangeKeepsThePicture) {
  QuestType q = Quest({3, 3});
  const std::set<int> loaded{1, 2, 4, 5, 6, 7, 8};  // map 3 missing
  // Only the callback decides whether a map exists. Map 3 is missing here, so the black square
  // replaces the picture while the ring and markers are still drawn.
  const MapLoaded has = [&](int map) { return loaded.contains(map); };
  EXPECT_EQ(QuestMapDrawing(q, 1, has),
            Joined({{kBlackMap}, RingOf(q, 1), {MarkerOp(q, 1), MarkerOp(q, 2)}}));

  for (const std::uint8_t map : {1, 4, 8}) {  // the first and the last map are maps too
    q.PointMap[1] = q.PointMap[2] = map;
    EXPECT_EQ(QuestMapDrawing(q, 1, has),
              Joined({{MapOp(map)}, RingOf(q, 1), {MarkerOp(q, 1), MarkerOp(q, 2)}}))
        << int{map};
  }

  // Map numbers 0 and above 8 draw no map: the previous picture stays, markers included.
  q.PointMap[1] = q.PointMap[2] = 9;
  EXPECT_EQ(QuestMapDrawing(q, 1, has), Joined({RingOf(q, 1), {MarkerOp(q, 1), MarkerOp(q, 2)}}));
  // The empty record, and point 0 of any quest, give an empty drawing: no map, ring or marker.
  EXPECT_EQ(QuestMapDrawing(QuestType{}, 1, has), DrawList{});
  EXPECT_EQ(QuestMapDrawing(q, 0, has), DrawList{});
}

TEST(QuestNavigationTest, EmptyRecordAndMissingTable) {
  const Table<QuestType> noFile;
  Table<QuestType> three;
  three.SetSlots(4);
  // A table with no slots, and row 4 of a table with slots 0..3, both give the empty record
  // instead of failing.
  for (const std::size_t row : {0u, 1u, 5u, 300u}) EXPECT_EQ(QuestRecord(noFile, row), QuestType{});
  EXPECT_EQ(QuestRecord(three, 4), QuestType{});

  // "Показать" without a quests file: point 0 of quest 0.
  const QuestPointView view = ComposeQuestPoint(QuestRecord(noFile, 0), 0, {}, kAllMaps);
  EXPECT_TRUE(view.Rebuild);
  EXPECT_EQ(view.Points, PointChoice{});
  // The empty record's level is still printed as "0", while its texts stay empty and no point list
  // is built.
  EXPECT_EQ(view.Level, "0");
  EXPECT_EQ(view.Name, "");
  EXPECT_EQ(view.Description, "");
  EXPECT_EQ(view.Path, "");
  EXPECT_EQ(view.Drawing, DrawList{});
}

// Points 1 and 3 without 2: each entry stands for its own point.
TEST(QuestNavigationTest, QuestWithAGapListsTheExistingPoints) {
  const QuestType q = Quest({6, 0, 6});
  QuestPointView view = ComposeQuestPoint(q, 0, {}, kAllMaps);
  // Only points with a non-zero map enter the list, so entry 1 stands for point 3.
  EXPECT_EQ(view.Points, (PointChoice{{1, 3}, 0}));
  EXPECT_EQ(view.Drawing, Joined({{MapOp(6)}, RingOf(q, 1), {MarkerOp(q, 1), MarkerOp(q, 3)}}));

  const PointChoice second{{1, 3}, 1};
  EXPECT_EQ(SelectedPoint(second), 3);
  view = ComposeQuestPoint(q, SelectedPoint(second), second, kAllMaps);
  EXPECT_EQ(view.Description, "точка 3");
  EXPECT_EQ(PointCoordinates(q, SelectedPoint(second)), "30 x 103");

  // A quest without point 1 starts at the first point it has.
  const QuestType late = Quest({0, 7});
  view = ComposeQuestPoint(late, 0, {}, kAllMaps);
  // A fresh start shows the first entry, here point 2, not point 1.
  EXPECT_EQ(view.Points, (PointChoice{{2}, 0}));
  EXPECT_EQ(view.Drawing, Joined({{MapOp(7)}, RingOf(late, 2), {MarkerOp(late, 2)}}));
  EXPECT_EQ(view.Description, "точка 2");
}

TEST(QuestNavigationTest, SelectionsOutsideTheListPointNowhere) {
  // SelectedPoint gives 0 when the selection is outside the list or the entry's value is outside
  // 1..5.
  for (const PointChoice& choice :
       {PointChoice{{1, 2}, 2}, PointChoice{{1, 2}, -1}, PointChoice{{}, 0}, PointChoice{{9}, 0}})
    EXPECT_EQ(SelectedPoint(choice), 0);
  // A point number outside 1..5 shows no map, no marker and no description.
  const QuestType q = Quest({1, 1, 1, 1, 1});
  // The drawing follows the point number passed, and point 7 draws nothing.
  const QuestPointView view = ComposeQuestPoint(q, 7, PointChoice{{1, 2, 3, 4, 5}, 4}, kAllMaps);
  EXPECT_EQ(view.Drawing, DrawList{});
  EXPECT_EQ(view.Description, "точка 5");
}

}  // namespace
}  // namespace velmora
