#pragma once

#include <string_view>

#include "draw/TextMetrics.h"

namespace velmora::testing {

// Every character (UTF-8 code point) is `Advance` pixels wide, every line `LineHeight` high.
class FixedMetrics : public TextMetrics {
 public:
  explicit FixedMetrics(int advance = 7, int lineHeight = 14)
      : advance_(advance), lineHeight_(lineHeight) {}
  int Width(std::string_view text) const override {
    int count = 0;
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count * advance_;
  }
  int Height(std::string_view) const override { return lineHeight_; }

 private:
  int advance_;
  int lineHeight_;
};

}  // namespace velmora::testing
