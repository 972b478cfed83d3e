#pragma once

#include <cstdint>

namespace velmora {

// The generator behind the random craft line: a 32-bit linear congruential generator that
// starts at seed 0 on every run, so each run produces the same sequence of lines.
class CraftRandom {
 public:
  // A whole number from 0 to n - 1 (0 when n is 0).
  std::uint32_t Next(std::uint32_t n);
  std::uint32_t Seed() const { return seed_; }

 private:
  std::uint32_t seed_ = 0;
};

}  // namespace velmora
