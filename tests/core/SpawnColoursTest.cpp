/*
 * Checks the spawn colour ramp. SpawnRampColour maps an entry from 0 to 255 onto grey, then
 * yellow, then red. SpawnColours gives one ramp colour for each monster, spread from entry 0 to
 * entry 255, except that one or two monsters start with blue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "monsters/SpawnColours.h"

namespace velmora {
namespace {

struct RampCase {
  int k;
  Colour colour;
};

TEST(SpawnColours, RampFromGreyThroughYellowToRed) {
  // In the first half red and green rise by one per step and blue falls by one, so k=63 gives
  // 128+63=191 and 127-63=64. In the second half red stays at 255 and green is 2×(255−k), so k=170
  // gives 170.
  const RampCase cases[] = {
      {0, {128, 128, 127}}, {1, {129, 129, 126}}, {63, {191, 191, 64}}, {85, {213, 213, 42}},
      {127, {255, 255, 0}}, {128, {255, 254, 0}}, {170, {255, 170, 0}}, {191, {255, 128, 0}},
      {254, {255, 2, 0}},   {255, {255, 0, 0}},
  };
  for (const RampCase& c : cases) EXPECT_EQ(SpawnRampColour(c.k), c.colour) << "entry " << c.k;
}

struct CountCase {
  std::size_t count;
  std::vector<Colour> colours;
};

TEST(SpawnColours, OneColourPerSelectedMonsterFromTheTop) {
  // From three monsters up, the entries fall at k×255/(n−1), truncated: n=5 gives 0, 63, 127, 191
  // and 255.
  const CountCase cases[] = {
      {0, {}},
      {1, {{0, 0, 255}}},
      {2, {{0, 0, 255}, {255, 0, 0}}},
      {3, {{128, 128, 127}, {255, 255, 0}, {255, 0, 0}}},
      {4, {{128, 128, 127}, {213, 213, 42}, {255, 170, 0}, {255, 0, 0}}},
      {5, {{128, 128, 127}, {191, 191, 64}, {255, 255, 0}, {255, 128, 0}, {255, 0, 0}}},
  };
  for (const CountCase& c : cases) EXPECT_EQ(SpawnColours(c.count), c.colours) << c.count;
}

TEST(SpawnColours, LastOfAnyCountIsRedAndFirstGrey) {
  // 255 / (n - 1) * (n - 1) must not come out a hair below 255.
  for (std::size_t n = 3; n <= 255; ++n) {
    const std::vector<Colour> colours = SpawnColours(n);
    ASSERT_EQ(colours.size(), n);
    EXPECT_EQ(colours.front(), (Colour{128, 128, 127})) << n;
    EXPECT_EQ(colours.back(), (Colour{255, 0, 0})) << n;
  }
}

}  // namespace
}  // namespace velmora
