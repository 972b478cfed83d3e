#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora {

// Reads a record's bytes front to back, for readers of files and codes that check before each
// step that its bytes are there (Has); Take and Byte assume they are.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
  bool Has(std::size_t n) const { return rest_.size() >= n; }
  bool AtEnd() const { return rest_.empty(); }
  std::span<const std::uint8_t> Rest() const { return rest_; }
  std::span<const std::uint8_t> Take(std::size_t n) {
    const auto taken = rest_.first(n);
    rest_ = rest_.subspan(n);
    return taken;
  }
  std::uint8_t Byte() { return Take(1)[0]; }

 private:
  std::span<const std::uint8_t> rest_;
};

}  // namespace velmora
