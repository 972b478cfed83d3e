#pragma once

#include <cstdint>

#include "gamedb/OneBased.h"

namespace velmora {

// The upgrade state of the viewed item; all zero is the plain item.
struct UpgradeState {
  std::uint8_t Upgrade = 0;                // 0..7
  std::uint8_t SlotCount = 0;              // 0..3
  OneBased<std::uint8_t, 3> SlotOption;    // force-upgrade row per slot, 0 = empty
  OneBased<std::uint8_t, 3> SlotExtended;  // 1 = the slot counts its extended value
  std::uint8_t Craft = 0;                  // craft bonus row, 0 = none
  std::uint8_t CraftLine = 0;              // 1..Lines of the craft row
  std::uint8_t CraftLevel = 0;             // 1..4 ("+0".."+3")
  friend bool operator==(const UpgradeState&, const UpgradeState&) = default;
};

inline constexpr std::uint8_t kMaxUpgrade = 7;
inline constexpr std::uint8_t kMaxSlots = 3;

// The lowest level the state can be set to: a crafted "+n" item stays at +n or above.
inline std::uint8_t BaselineLevel(const UpgradeState& state) {
  return state.Craft != 0 && state.CraftLevel >= 1 ? state.CraftLevel - 1 : 0;
}

// Slots that can hold an option: the slot count, never more than three.
inline int UsableSlots(const UpgradeState& state) {
  return state.SlotCount < kMaxSlots ? state.SlotCount : kMaxSlots;
}

}  // namespace velmora
