/*
 * Places a quest point's marker on the map by scaling its byte coordinates and turning them 45
 * degrees about the bottom middle.
 */
#include "quests/MarkerGeometry.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr long double kScale = 0.7L;
constexpr long double kRange = 255.0L;

}  // namespace

MarkerPlace PointMarkerPlace(std::uint8_t x, std::uint8_t y, int width, int height, int markerWidth,
                             int markerHeight) {
  // Extended precision, as the rest of the program's floating-point work.
  const long double sx = width * kScale / kRange * x;
  const long double sy = height * kScale / kRange * y;
  const long double r = std::sqrt(sx * sx + sy * sy);
  long double turnedX = 0;
  long double turnedY = 0;
  if (r > 0) {
    constexpr long double kTurn = std::numbers::pi_v<long double> / 4;
    // For non-negative scaled values, acos and asin both give the point's angle, so this adds 45
    // degrees to it. At 512 pixels, (255, 0) scales to 358.4 and turns to about 253.4 on each
    // axis. That gives Left 253 + 256 - 8 = 501 and Top 512 - 253 - 8 = 251.
    turnedX = std::cos(std::acos(sx / r) + kTurn) * r;
    turnedY = std::sin(std::asin(sy / r) + kTurn) * r;
  }
  return {static_cast<int>(std::trunc(turnedX)) + width / 2 - markerWidth / 2,
          height - static_cast<int>(std::trunc(turnedY)) - markerHeight / 2};
}

}  // namespace velmora
