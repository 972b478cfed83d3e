#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace velmora {

// Memory for picture-list cells. Decoded pictures live as long as their lists, and touching
// some 30 MiB of fresh memory one 4 KiB page at a time cost more than decoding them; large
// blocks are therefore asked to be backed by huge pages, one page fault per 2 MiB. Cells are
// handed out one after another and returned only with the whole arena.
class CellArena {
 public:
  explicit CellArena(std::size_t cellBytes);
  ~CellArena();
  CellArena(const CellArena&) = delete;
  CellArena& operator=(const CellArena&) = delete;

  std::size_t CellBytes() const { return cellBytes_; }
  // A new cell of CellBytes() bytes, 64-byte aligned; its contents are undefined.
  unsigned char* Allocate();

 private:
  struct Block {
    void* start;
    std::size_t size;
  };
  std::size_t cellBytes_;
  std::vector<Block> blocks_;
  unsigned char* next_ = nullptr;
  std::size_t left_ = 0;  // cells left in the newest block
};

}  // namespace velmora
