#pragma once

#include <cstdint>

namespace velmora {

// Size of the quest map picture and of a point marker, in pixels.
inline constexpr int kQuestMapWidth = 512;
inline constexpr int kQuestMapHeight = 512;
inline constexpr int kPointMarkerWidth = 16;
inline constexpr int kPointMarkerHeight = 16;

// Top-left corner of a marker on the quest map.
struct MarkerPlace {
  int Left = 0;
  int Top = 0;
  friend bool operator==(const MarkerPlace&, const MarkerPlace&) = default;
};

// Where the marker of the quest point (x, y) goes. The 0..255 coordinate square is scaled
// to 0.7 of the picture and turned 45 degrees into a diamond standing on the middle of the
// bottom edge; the results are truncated toward zero. The point (0, 0) has no direction
// and is placed at the origin, where the turn takes it.
MarkerPlace PointMarkerPlace(std::uint8_t x, std::uint8_t y, int width = kQuestMapWidth,
                             int height = kQuestMapHeight, int markerWidth = kPointMarkerWidth,
                             int markerHeight = kPointMarkerHeight);

}  // namespace velmora
