#pragma once

#include <cstdint>
#include <optional>

#include "equipment/ItemCode.h"
#include "session/SessionStore.h"

namespace velmora {

struct GameDatabase;

// What the equipment page remembers: the kind in the tree, the item on the card with its
// upgrades, and whether the search offers only what the current character can wear.
struct EquipmentSession {
  static constexpr NumberSetting kTreeKind{"Equipment/Kind", 1, 9};
  static constexpr TextSetting kItem{"Equipment/Item", kMaxSettingLength};
  static constexpr NumberSetting kWearableOnly{"Equipment/WearableOnly", 0, 1};

  std::optional<std::uint8_t> TreeKind;  // 1..9
  std::optional<SharedItem> Item;        // an item of the tables, as its share code reads
  bool WearableOnly = false;             // written only when set
  friend bool operator==(const EquipmentSession&, const EquipmentSession&) = default;

  static EquipmentSession Read(const SessionStore& store, const GameDatabase& db);
  void Write(SessionStore& store) const;
};

}  // namespace velmora
