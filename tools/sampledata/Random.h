#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// A plain linear congruential generator: the sample data must be the same bytes on
// every run and every platform, which the standard engines' distributions do not promise.
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}

  std::uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_;
  }
  // Uniform in lo..hi, both included.
  int Range(int lo, int hi) {
    const auto span = static_cast<std::uint32_t>(hi - lo + 1);
    return lo + static_cast<int>((Next() >> 8) % span);
  }
  // Uniform in [0, 1).
  double Unit() { return (Next() >> 8) / 16777216.0; }

 private:
  std::uint32_t state_;
};

// FNV-1a: a stable seed from a name.
inline std::uint32_t HashText(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// A stable pseudo-random value for a lattice point, used for value noise.
inline std::uint32_t HashCell(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x9E3779B1u) ^
                    (static_cast<std::uint32_t>(y) * 0x85EBCA77u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

}  // namespace velmora
