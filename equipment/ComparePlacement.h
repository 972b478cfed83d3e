#pragma once

namespace velmora {

// A rectangle on the desktop, in pixels: Left and Top included, Right() and Bottom() just past
// it. An empty one (no width or no height) stands for nothing.
struct ScreenRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool Empty() const { return Width <= 0 || Height <= 0; }
  bool Contains(const ScreenRect& other) const;
  // The area the two have in common, 0 when they do not meet.
  long long Overlap(const ScreenRect& other) const;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The gap left between the comparison window and what it is put beside.
inline constexpr int kCompareGap = 8;

// Where the comparison window's frame of `width` x `height` goes on `screen` (the free area of
// the screen that holds the main window): beside the main window's frame, right, left, below or
// above it; where none of those has room, over the main window right, left, below or above the
// upgrade controls `keepClear`; then anywhere on the screen clear of them. Where no place on the
// screen is clear of them, the place that covers the least of them. The window is always wholly
// on the screen; one larger than the screen keeps its top-left corner, with its title bar, on it.
ScreenPoint PlaceCompareWindow(const ScreenRect& screen, const ScreenRect& mainFrame,
                               const ScreenRect& keepClear, int width, int height);

}  // namespace velmora
