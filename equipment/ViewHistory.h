#pragma once

#include <cstdint>

#include "equipment/UpgradeState.h"
#include "gamedb/OneBased.h"

namespace velmora {

// One recorded view of the item card.
struct HistoryEntry {
  std::uint8_t Kind = 0;
  std::uint16_t Item = 0;
  bool ExtendersEnabled = false;
  UpgradeState State;
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// The last views, oldest first. HistoryPos is the entry shown (0 = empty history),
// HistoryEnd the last entry that can be reached.
class ViewHistory {
 public:
  static constexpr std::uint8_t kCapacity = 20;

  OneBased<HistoryEntry, kCapacity> History;
  std::uint8_t HistoryPos = 0;
  std::uint8_t HistoryEnd = 0;

  // Records a view after the one shown; the entries after it are dropped and, when all
  // twenty are used, the oldest is lost.
  void AddToHistory(const HistoryEntry& entry);

  bool CanGoBack() const { return HistoryPos > 1; }
  bool CanGoForward() const { return HistoryPos < HistoryEnd; }
  // The entry to restore, or nullptr when there is none in that direction.
  const HistoryEntry* Back();
  const HistoryEntry* Forward();

  // The position of the history bar: the number of entries recorded.
  int Progress() const { return HistoryEnd; }
};

}  // namespace velmora
