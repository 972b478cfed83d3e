#include "ui/CellArena.h"

#include <algorithm>
#include <cstdint>
#include <new>

#ifndef _WIN32
#include <sys/mman.h>
#endif

namespace velmora {

namespace {

constexpr std::size_t kAlignment = 64;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// The first block holds this many cells; later ones at least kLaterBlockBytes.
constexpr std::size_t kFirstBlockCells = 16;
constexpr std::size_t kLaterBlockBytes = std::size_t{4} << 20;

std::size_t RoundUp(std::size_t value, std::size_t step) {
  return (value + step - 1) / step * step;
}

}  // namespace

CellArena::CellArena(std::size_t cellBytes)
    : cellBytes_(RoundUp(std::max<std::size_t>(cellBytes, 1), kAlignment)) {}

CellArena::~CellArena() {
  for (const Block& block : blocks_) {
#ifndef _WIN32
    ::munmap(block.start, block.size);
#else
    ::operator delete (block.start, std::align_val_t{kHugePage});
#endif
  }
}

unsigned char* CellArena::Allocate() {
  if (left_ == 0) {
    std::size_t bytes = cellBytes_ * kFirstBlockCells;
    if (!blocks_.empty()) bytes = std::max(bytes, kLaterBlockBytes);
    // Small lists stay on ordinary pages: a huge page for a few icons would waste memory.
    const bool huge = bytes >= kHugePage;
    if (huge) bytes = RoundUp(bytes, kHugePage);
#ifndef _WIN32
    // Over-allocate by one huge page so the block can start on a huge-page boundary.
    const std::size_t mapped = bytes + (huge ? kHugePage : 0);
    void* start =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    auto* aligned = static_cast<unsigned char*>(start);
    if (huge) {
      aligned = reinterpret_cast<unsigned char*>(
          RoundUp(reinterpret_cast<std::uintptr_t>(start), kHugePage));
#ifdef MADV_HUGEPAGE
      ::madvise(aligned, bytes, MADV_HUGEPAGE);
#endif
    }
    blocks_.push_back({start, mapped});
#else
    auto* aligned =
        static_cast<unsigned char*>(::operator new (bytes, std::align_val_t{kHugePage}));
    blocks_.push_back({aligned, bytes});
#endif
    next_ = aligned;
    left_ = bytes / cellBytes_;
  }
  unsigned char* cell = next_;
  next_ += cellBytes_;
  --left_;
  return cell;
}

}  // namespace velmora
