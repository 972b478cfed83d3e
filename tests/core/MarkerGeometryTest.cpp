#include <gtest/gtest.h>

#include <cmath>

#include "quests/MarkerGeometry.h"

namespace velmora {
namespace {

struct MarkerCase {
  int x, y;
  MarkerPlace place;
};

TEST(MarkerGeometryTest, PlacesMarkersOnTheDiamond) {
  const MarkerCase cases[] = {
      {255, 0, {501, 251}},    // right corner
      {0, 255, {-5, 251}},     // left corner, five columns cut off
      {255, 255, {248, -2}},   // top corner, two rows cut off
      {128, 128, {248, 250}},  // middle
      {1, 0, {248, 504}},      // bottom corner
      {0, 1, {248, 504}},     {100, 50, {297, 355}},
      {50, 100, {199, 355}},  {0, 0, {248, 504}},  // no direction: drawn at the origin
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(PointMarkerPlace(static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y)),
              c.place);
  }
}

// The turn through arccos and arcsin truncates to the same pixels as the plain rotation
// (sx - sy, sx + sy) * cos(pi / 4) everywhere but at the origin.
TEST(MarkerGeometryTest, AgreesWithThePlainRotationOverTheWholeSquare) {
  const double unit = 512 * 0.7 / 255;
  const double c = std::cos(std::acos(-1.0) / 4);
  for (int x = 0; x <= 255; ++x) {
    for (int y = 0; y <= 255; ++y) {
      if (x == 0 && y == 0) continue;
      const double sx = unit * x, sy = unit * y;
      const MarkerPlace expected{static_cast<int>(std::trunc((sx - sy) * c)) + 248,
                                 504 - static_cast<int>(std::trunc((sx + sy) * c))};
      ASSERT_EQ(PointMarkerPlace(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)),
                expected)
          << "(" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace velmora
