#include <gtest/gtest.h>

#include "equipment/ComparePlacement.h"

namespace velmora::testing {
namespace {

// The main window's frame is 1018x625 (its 1018x595 inside under a title bar of 30); its upgrade
// buttons, from the core and slot buttons to the last force-upgrade button, take 314x360 at
// 209,127 of that frame. The comparison window's frame is 824x650 (824x620 inside).
constexpr int kMainWidth = 1018;
constexpr int kMainHeight = 625;
constexpr ScreenRect kControlsInMain{209, 127, 314, 360};

struct PlaceCase {
  const char* what;
  ScreenRect screen;
  ScreenPoint main;  // the main window frame's top-left
  ScreenPoint expected;
  bool clear;  // whether the place is clear of the controls
  int width = 824;
  int height = 650;
};

TEST(ComparePlacement, WhollyOnTheScreenAndClearOfTheUpgradeControlsWhereThereIsRoom) {
  const PlaceCase cases[] = {
      {"room on the right", {0, 0, 2560, 1440}, {100, 100}, {100 + 1018 + 8, 100}, true},
      {"room on the left only", {0, 0, 2560, 1440}, {1500, 50}, {1500 - 8 - 824, 50}, true},
      {"on the right, kept on the screen's height",
       {0, 0, 2560, 1000},
       {100, 600},
       {1126, 1000 - 650},
       true},
      {"room below only", {0, 0, 1300, 1400}, {100, 20}, {100, 20 + 625 + 8}, true},
      {"room above only", {0, 0, 1300, 1400}, {100, 720}, {100, 720 - 8 - 650}, true},
      {"no side has room: over the card, right of the controls",
       {0, 0, 1920, 1040},
       {300, 200},
       {300 + 209 + 314 + 8, 200},
       true},
      {"no side has room: over the main window, under the controls",
       {0, 0, 1600, 1200},
       {291, 40},
       {291, 40 + 127 + 360 + 8},
       true},
      {"no room for the gap: against the screen's right edge, still clear of the controls",
       {0, 0, 1600, 1000},
       {250, 187},
       {1600 - 824, 187},
       true},
      {"on a second screen, the one that holds the main window",
       {1600, 0, 1920, 1080},
       {1700, 100},
       {1700 + 209 + 314 + 8, 100},
       true},
      // The window as reported: at 776,399 it hung 19 pixels below a 1600x1000 screen, over the
      // force-upgrade and slot buttons of the main window centred on it. No place on that
      // screen is clear of them; it goes where it covers the least, wholly on the screen.
      {"1600x1000, the main window centred",
       {0, 0, 1600, 1000},
       {291, 172},
       {776, 380},
       false,
       824,
       620},
      {"a small screen: covering as little of the controls as it can",
       {0, 0, 1280, 1024},
       {131, 200},
       {1280 - 824, 1024 - 650},
       false},
      {"a window larger than the screen keeps its title bar on it",
       {0, 0, 800, 600},
       {0, 0},
       {0, 0},
       false},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenRect main{c.main.X, c.main.Y, kMainWidth, kMainHeight};
    const ScreenRect controls{main.Left + kControlsInMain.Left, main.Top + kControlsInMain.Top,
                              kControlsInMain.Width, kControlsInMain.Height};
    const ScreenPoint at = PlaceCompareWindow(c.screen, main, controls, c.width, c.height);
    EXPECT_EQ(at, c.expected) << at.X << "," << at.Y;
    const ScreenRect window{at.X, at.Y, c.width, c.height};
    if (c.width <= c.screen.Width && c.height <= c.screen.Height) {
      EXPECT_TRUE(c.screen.Contains(window));
    }
    EXPECT_EQ(window.Overlap(controls) == 0, c.clear);
  }
}

// Wherever the main window stands on a 1600x1000 screen, the window is wholly on the screen,
// and clear of the controls whenever some place on the screen is.
TEST(ComparePlacement, ClearOfTheControlsWheneverAnyPlaceIs) {
  const ScreenRect screen{0, 0, 1600, 1000};
  constexpr int kWidth = 824;
  constexpr int kHeight = 620;
  for (int x = -400; x <= 1200; x += 25) {
    for (int y = -100; y <= 700; y += 25) {
      const ScreenRect main{x, y, kMainWidth, kMainHeight};
      const ScreenRect controls{x + kControlsInMain.Left, y + kControlsInMain.Top,
                                kControlsInMain.Width, kControlsInMain.Height};
      // Some place is clear when the window fits wholly beside the controls on one side.
      const bool room =
          controls.Left - screen.Left >= kWidth || screen.Right() - controls.Right() >= kWidth ||
          controls.Top - screen.Top >= kHeight || screen.Bottom() - controls.Bottom() >= kHeight;
      const ScreenPoint at = PlaceCompareWindow(screen, main, controls, kWidth, kHeight);
      const ScreenRect window{at.X, at.Y, kWidth, kHeight};
      ASSERT_TRUE(screen.Contains(window)) << x << "," << y;
      ASSERT_EQ(window.Overlap(controls) == 0, room) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace velmora::testing
