#include <gtest/gtest.h>

#include <QRect>

#include "equipment/ItemCompareWidget.h"

namespace velmora::testing {
namespace {

// A main window of 1017x594 with its frame, the comparison window of 832x660 with its frame,
// and the upgrade controls of the equipment page at 200..594 of the main window's width.
struct PlaceCase {
  const char* what;
  QRect screen;
  QPoint main;  // the main window's top-left
  QPoint expected;
};

TEST(CompareWindowPlace, BesideWhereThereIsRoomNeverOverTheUpgradeControls) {
  const QSize mainSize(1017, 594);
  const QSize window(832, 660);
  const PlaceCase cases[] = {
      {"room on the right", {0, 0, 2560, 1400}, {100, 100}, {100 + 1017 + 8, 100}},
      {"room on the left only", {0, 0, 2560, 1400}, {1500, 50}, {1500 - 8 - 832, 50}},
      {"kept on the screen's height", {0, 0, 2560, 1000}, {100, 600}, {1125, 1000 - 660}},
      {"room below only", {0, 0, 1300, 1400}, {100, 20}, {100, 20 + 594 + 8}},
      {"room above only", {0, 0, 1300, 1400}, {100, 720}, {100, 720 - 8 - 660}},
      // 1280x1024: no side has room; over the main window right of the upgrade controls.
      {"over the card side", {0, 0, 1920, 1040}, {300, 200}, {300 + 594 + 8, 200}},
      // Too small for that as well: inside the screen, covering as little of them as it can.
      {"a small screen", {0, 0, 1280, 984}, {131, 200}, {1280 - 832, 984 - 660}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect main(c.main, mainSize);
    const QRect controls(c.main.x() + 200, c.main.y() + 70, 394, 500);
    const QPoint at = PlaceBesideWindow(main, window, controls, c.screen);
    EXPECT_EQ(at, c.expected);
    EXPECT_TRUE(c.screen.contains(QRect(at, window)));
    if (c.screen.width() >= 1920) {
      EXPECT_FALSE(QRect(at, window).intersects(controls));
    }
  }
}

// The differences list shows every line when the screen has room, never less than its least
// height, and scrolls only when the screen is too short.
TEST(CompareWindowPlace, TheListTakesItsLinesWithinTheRoom) {
  const struct {
    int lines, room, expected;
  } cases[] = {
      {3, 800, 160},    // few lines: the least height
      {9, 800, 160},    // 9 lines of 17 and the frame fit in it
      {14, 800, 240},   // all 14 lines
      {14, 200, 200},   // the screen's room, then it scrolls
      {14, 100, 160},   // never below the least height
      {0, 800, 160},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DiffListHeight(c.lines, 17, 2, 160, c.room), c.expected) << c.lines << " " << c.room;
}

}  // namespace
}  // namespace velmora::testing
