/*
 * Wraps a fixed std::array so that index 1 reaches its first element and N its last. In debug
 * builds, index 0 or any index above N trips the assertion, while begin and end walk the plain
 * array from its first element.
 */
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace velmora {

// Fixed-length list indexed from 1, as the game's records number their lists.
template <class T, std::size_t N>
struct OneBased {
  std::array<T, N> v{};

  constexpr T& operator[](std::size_t i) {
    assert(i >= 1 && i <= N);
    return v[i - 1];
  }
  constexpr const T& operator[](std::size_t i) const {
    assert(i >= 1 && i <= N);
    return v[i - 1];
  }
  static constexpr std::size_t size() { return N; }
  constexpr auto begin() { return v.begin(); }
  constexpr auto end() { return v.end(); }
  constexpr auto begin() const { return v.begin(); }
  constexpr auto end() const { return v.end(); }
  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};

}  // namespace velmora
