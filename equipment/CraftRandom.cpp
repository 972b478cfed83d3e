/*
 * Advances a 32-bit seed, then scales it into 0 to n - 1 through a 64-bit multiply.
 */
#include "equipment/CraftRandom.h"

namespace velmora {

std::uint32_t CraftRandom::Next(std::uint32_t n) {
  seed_ = seed_ * 134775813u + 1u;  // wraps modulo 2^32
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * seed_) >> 32);
}

}  // namespace velmora
