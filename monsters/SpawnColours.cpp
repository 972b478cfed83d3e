/*
 * Chooses the colours of spawn points: fixed blue and red for one or two monsters, otherwise
 * entries spread along a 256-step ramp.
 */
#include "monsters/SpawnColours.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

Colour SpawnRampColour(int k) {
  k = std::clamp(k, 0, 255);
  // Below 128, red and green rise and blue falls, reaching (255,255,0) at 127. From 128 green
  // falls by 2 per step, so k = 191 gives (255,128,0) and 255 gives (255,0,0).
  if (k < 128) {
    const auto up = static_cast<std::uint8_t>(128 + k);
    return {up, up, static_cast<std::uint8_t>(127 - k)};
  }
  return {255, static_cast<std::uint8_t>(510 - 2 * k), 0};
}

std::vector<Colour> SpawnColours(std::size_t count) {
  constexpr Colour kBlue{0, 0, 255};
  constexpr Colour kRed{255, 0, 0};
  if (count == 0) return {};
  if (count == 1) return {kBlue};
  if (count == 2) return {kBlue, kRed};
  std::vector<Colour> colours;
  colours.reserve(count);
  // 255 * i / (count - 1), truncated: whole numbers keep the last entry exactly red.
  for (std::size_t i = 0; i < count; ++i)
    colours.push_back(SpawnRampColour(static_cast<int>(255 * i / (count - 1))));
  return colours;
}

}  // namespace velmora
