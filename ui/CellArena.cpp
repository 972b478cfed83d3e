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
// A list's first cells (built-in icons, a test's few pictures) stay on ordinary pages;
// later blocks are huge-page backed.
constexpr std::size_t kFirstBlockBytes = std::size_t{256} << 10;
constexpr std::size_t kBlockBytes = std::size_t{4} << 20;

std::size_t RoundUp(std::size_t value, std::size_t step) {
  return (value + step - 1) / step * step;
}

}  // namespace

CellArena::~CellArena() {
  for (const Block& block : blocks_) {
#ifndef _WIN32
    ::munmap(block.start, block.size);
#else
    ::operator delete (block.start, std::align_val_t{kHugePage});
#endif
  }
}

unsigned char* CellArena::Allocate(std::size_t bytes) {
  bytes = RoundUp(std::max<std::size_t>(bytes, 1), kAlignment);
  if (bytes > left_) {
    // Only touched pages cost memory: a block is mapped whole but filled as cells arrive.
    const bool huge = !blocks_.empty() || bytes > kFirstBlockBytes;
    const std::size_t size =
        huge ? RoundUp(std::max(bytes, kBlockBytes), kHugePage) : kFirstBlockBytes;
#ifndef _WIN32
    // Over-allocate by one huge page so the block can start on a huge-page boundary.
    const std::size_t mapped = size + (huge ? kHugePage : 0);
    void* start =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    auto* aligned = static_cast<unsigned char*>(start);
    if (huge) {
      aligned = reinterpret_cast<unsigned char*>(
          RoundUp(reinterpret_cast<std::uintptr_t>(start), kHugePage));
#ifdef MADV_HUGEPAGE
      ::madvise(aligned, size, MADV_HUGEPAGE);
#endif
    }
    blocks_.push_back({start, mapped});
#else
    auto* aligned = static_cast<unsigned char*>(::operator new (size, std::align_val_t{kHugePage}));
    blocks_.push_back({aligned, size});
#endif
    next_ = aligned;
    left_ = size;
  }
  unsigned char* cell = next_;
  next_ += bytes;
  left_ -= bytes;
  return cell;
}

void CellArena::Release(unsigned char* cell, std::size_t bytes) {
  bytes = RoundUp(std::max<std::size_t>(bytes, 1), kAlignment);
  if (cell != nullptr && cell + bytes == next_) {
    next_ = cell;
    left_ += bytes;
  }
}

}  // namespace velmora
