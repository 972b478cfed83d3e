#include "equipment/ViewHistory.h"

namespace velmora {

void ViewHistory::AddToHistory(const HistoryEntry& entry) {
  if (HistoryPos < kCapacity) {
    ++HistoryPos;
  } else {
    for (std::uint8_t i = 2; i <= kCapacity; ++i) History[i - 1] = History[i];
    HistoryPos = kCapacity;
  }
  History[HistoryPos] = entry;
  HistoryEnd = HistoryPos;
}

const HistoryEntry* ViewHistory::Back() {
  if (!CanGoBack()) return nullptr;
  --HistoryPos;
  return &History[HistoryPos];
}

const HistoryEntry* ViewHistory::Forward() {
  // Only entries up to HistoryEnd are valid; later slots hold views that were cut off.
  if (!CanGoForward() || HistoryPos >= kCapacity) return nullptr;
  ++HistoryPos;
  return &History[HistoryPos];
}

}  // namespace velmora
