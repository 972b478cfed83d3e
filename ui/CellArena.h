#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// Memory for picture-list cells. Decoded pictures live as long as their lists, and touching
// some 20 MiB of fresh memory one 4 KiB page at a time costs more than decoding them; blocks
// are therefore asked to be backed by huge pages, one page fault per 2 MiB. The program's lists
// share one arena, so at most one partly used huge page is left over. Cells are handed out one
// after another and returned only with the whole arena, except the newest, which can be given
// back (a picture that failed to decode).
class CellArena {
 public:
  CellArena() = default;
  ~CellArena();
  CellArena(const CellArena&) = delete;
  CellArena& operator=(const CellArena&) = delete;

  // The room a cell of `cellBytes` bytes takes in the arena.
  static std::size_t SpaceFor(std::size_t cellBytes);
  // Makes room for cells taking `bytes` in all (see SpaceFor) in one block of just that
  // size, so a loader that knows what comes need not leave a partly used huge page behind.
  void Reserve(std::size_t bytes);
  // A new cell of `bytes` bytes, 64-byte aligned; its contents are undefined.
  unsigned char* Allocate(std::size_t bytes);
  // Gives back `cell` of `bytes` bytes if it is the newest allocation; otherwise it stays
  // used until the arena goes.
  void Release(unsigned char* cell, std::size_t bytes);

 private:
  void NewBlock(std::size_t size, bool huge);

  struct Block {
    void* start;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  unsigned char* next_ = nullptr;
  std::size_t left_ = 0;  // bytes left in the newest block
};

}  // namespace velmora
