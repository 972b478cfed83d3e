#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// The ImageIndex of every row of one table: the entry of the table's picture list that shows the
// row's picture, or 0 (the list's placeholder) when the picture did not load. The picture
// loading fills it beside the picture lists, not in the records, because the pages are handed
// the tables before the pictures are read and the tables never change after they are built.
// `Index` has the field's width: 8 bits for equipment, items and monsters, 16 for skills.
template <class Index>
class ImageIndexes {
 public:
  // 0 for a row that was never set.
  Index operator[](std::size_t row) const { return row < indexes_.size() ? indexes_[row] : 0; }
  void Set(std::size_t row, Index index) {
    if (row >= indexes_.size()) indexes_.resize(row + 1, 0);
    indexes_[row] = index;
  }

 private:
  std::vector<Index> indexes_;
};

// The ImageIndex of the rows of the four tables whose rows have pictures.
struct TableImageIndexes {
  ImageIndexes<std::uint8_t> Equipment;
  ImageIndexes<std::uint8_t> Items;
  ImageIndexes<std::uint8_t> Monsters;
  ImageIndexes<std::uint16_t> Skills;
};

}  // namespace velmora
