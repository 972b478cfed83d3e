#include "equipment/ComparePlacement.h"

#include <algorithm>
#include <vector>

namespace velmora {

bool ScreenRect::Contains(const ScreenRect& other) const {
  return other.Left >= Left && other.Top >= Top && other.Right() <= Right() &&
         other.Bottom() <= Bottom();
}

long long ScreenRect::Overlap(const ScreenRect& other) const {
  if (Empty() || other.Empty()) return 0;
  const long long w = std::min(Right(), other.Right()) - std::max(Left, other.Left);
  const long long h = std::min(Bottom(), other.Bottom()) - std::max(Top, other.Top);
  return w > 0 && h > 0 ? w * h : 0;
}

ScreenPoint PlaceCompareWindow(const ScreenRect& screen, const ScreenRect& mainFrame,
                               const ScreenRect& keepClear, int width, int height) {
  // Along one side the window follows the main window as far as the screen lets it; a window
  // wider or taller than the screen keeps its left or top edge on it.
  const auto clampX = [&](int x) {
    return std::clamp(x, screen.Left, std::max(screen.Left, screen.Right() - width));
  };
  const auto clampY = [&](int y) {
    return std::clamp(y, screen.Top, std::max(screen.Top, screen.Bottom() - height));
  };
  const auto place = [&](ScreenPoint at) { return ScreenRect{at.X, at.Y, width, height}; };
  const int alongX = clampX(mainFrame.Left);
  const int alongY = clampY(mainFrame.Top);
  const std::vector<ScreenPoint> preferred = {
      // Beside the main window, covering none of it.
      {mainFrame.Right() + kCompareGap, alongY},
      {mainFrame.Left - kCompareGap - width, alongY},
      {alongX, mainFrame.Bottom() + kCompareGap},
      {alongX, mainFrame.Top - kCompareGap - height},
      // Over the main window, beside the upgrade controls: the card or the tree goes under it.
      {keepClear.Right() + kCompareGap, alongY},
      {keepClear.Left - kCompareGap - width, alongY},
      {alongX, keepClear.Bottom() + kCompareGap},
      {alongX, keepClear.Top - kCompareGap - height},
      // Against the screen's edges, closer to the controls than the gap: where any place is
      // clear of them, one of these is, since the window then lies wholly to one side of them.
      {clampX(screen.Right() - width), alongY},
      {screen.Left, alongY},
      {alongX, clampY(screen.Bottom() - height)},
      {alongX, screen.Top},
  };
  for (const ScreenPoint at : preferred) {
    const ScreenRect rect = place(at);
    if (screen.Contains(rect) && rect.Overlap(keepClear) == 0) return at;
  }
  // No place clears them: of the places above brought onto the screen, and its corners, the
  // one that covers the least of them; the earlier one on a tie.
  std::vector<ScreenPoint> onScreen;
  for (const ScreenPoint at : preferred) onScreen.push_back({clampX(at.X), clampY(at.Y)});
  for (const int x : {screen.Left, clampX(screen.Right() - width)})
    for (const int y : {screen.Top, clampY(screen.Bottom() - height)}) onScreen.push_back({x, y});
  ScreenPoint best = onScreen.front();
  long long least = place(best).Overlap(keepClear);
  for (const ScreenPoint at : onScreen) {
    const long long covered = place(at).Overlap(keepClear);
    if (covered < least) {
      best = at;
      least = covered;
    }
  }
  return best;
}

}  // namespace velmora
