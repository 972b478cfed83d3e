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
constexpr std::size_t kPage = std::size_t{4} << 10;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kSmallBlockBytes = std::size_t{256} << 10;
constexpr std::size_t kBlockBytes = std::size_t{4} << 20;

std::size_t RoundUp(std::size_t value, std::size_t step) {
  return (value + step - 1) / step * step;
}

}  // namespace

std::size_t CellArena::SpaceFor(std::size_t cellBytes) {
  return RoundUp(std::max<std::size_t>(cellBytes, 1), kAlignment);
}

CellArena::~CellArena() {
  for (const Block& block : blocks_) {
#ifndef _WIN32
    ::munmap(block.start, block.size);
#else
    ::operator delete (block.start, std::align_val_t{kHugePage});
#endif
  }
}

void CellArena::NewBlock(std::size_t size, bool huge) {
#ifndef _WIN32
  // Over-allocate by one huge page so the block can start on a huge-page boundary, then
  // give back what lies outside the block: a huge page is then never made of the block's
  // unused end, which stays on ordinary pages when the block is not a whole number of them.
  const std::size_t slack = huge ? kHugePage : 0;
  void* start =
      ::mmap(nullptr, size + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) throw std::bad_alloc();
  auto* aligned = static_cast<unsigned char*>(start);
  if (huge) {
    aligned = reinterpret_cast<unsigned char*>(
        RoundUp(reinterpret_cast<std::uintptr_t>(start), kHugePage));
    const std::size_t head = static_cast<std::size_t>(aligned - static_cast<unsigned char*>(start));
    if (head > 0) ::munmap(start, head);
    if (slack - head > 0) ::munmap(aligned + size, slack - head);
#ifdef MADV_HUGEPAGE
    ::madvise(aligned, size, MADV_HUGEPAGE);
#endif
  }
  blocks_.push_back({aligned, size});
#else
  (void)huge;
  auto* aligned = static_cast<unsigned char*>(::operator new (size, std::align_val_t{kHugePage}));
  blocks_.push_back({aligned, size});
#endif
  next_ = aligned;
  left_ = size;
}

void CellArena::Reserve(std::size_t bytes) {
  if (bytes <= left_) return;
  NewBlock(RoundUp(bytes, kPage), bytes >= kHugePage);
}

unsigned char* CellArena::Allocate(std::size_t bytes) {
  bytes = SpaceFor(bytes);
  if (bytes > left_) {
    // Only touched pages cost memory: a block is mapped whole but filled as cells arrive.
    // Small cells that come without a reservation (built-in icons, a test's few pictures)
    // stay on ordinary pages; a huge page for them would waste most of its 2 MiB.
    if (bytes <= kSmallBlockBytes)
      NewBlock(kSmallBlockBytes, false);
    else
      NewBlock(RoundUp(std::max(bytes, kBlockBytes), kHugePage), true);
  }
  unsigned char* cell = next_;
  next_ += bytes;
  left_ -= bytes;
  return cell;
}

void CellArena::Release(unsigned char* cell, std::size_t bytes) {
  bytes = SpaceFor(bytes);
  if (cell != nullptr && cell + bytes == next_) {
    next_ = cell;
    left_ += bytes;
  }
}

}  // namespace velmora
