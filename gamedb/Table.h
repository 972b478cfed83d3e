#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// A game table: slot 0 stays empty, rows run from 1 to HighSlot(). Reading a row
// outside the table yields the empty record, never a fault.
template <class T>
class Table {
 public:
  void SetSlots(std::size_t count) { slots_.assign(count, T{}); }
  void Release() {
    slots_.clear();
    slots_.shrink_to_fit();
  }

  std::size_t SlotCount() const { return slots_.size(); }
  std::size_t HighSlot() const { return slots_.empty() ? 0 : slots_.size() - 1; }
  bool Has(std::size_t row) const { return row >= 1 && row < slots_.size(); }

  const T& operator[](std::size_t row) const {
    static const T kEmpty{};
    return row < slots_.size() ? slots_[row] : kEmpty;
  }
  // Writable access for builders and the picture loading; row must exist.
  T& Row(std::size_t row) { return slots_.at(row); }

 private:
  std::vector<T> slots_;
};

}  // namespace velmora
