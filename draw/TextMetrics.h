#pragma once

#include <string_view>

namespace velmora {

// Width and height in pixels of a text (UTF-8) in a surface's current font. Layout code
// measures through this, so tests can lay out exactly with a fixed-width fake.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual int Width(std::string_view text) const = 0;
  virtual int Height(std::string_view text) const = 0;
};

}  // namespace velmora
