#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/DrawList.h"
#include "equipment/UpgradeState.h"
#include "gamedb/ShareCode.h"

namespace velmora {

struct GameDatabase;

// An item with its upgrade state, as a share code carries it.
struct SharedItem {
  std::uint16_t Item = 0;  // equipment row
  UpgradeState State;
  friend bool operator==(const SharedItem&, const SharedItem&) = default;
};

// The record a share code of an item carries: its row (16 bits, little-endian) and the upgrade
// state's fields in their order.
inline constexpr std::size_t kItemRecordSize = 13;

// The item of a record as it stands, unchecked.
SharedItem ItemOfRecord(std::span<const std::uint8_t, kItemRecordSize> record);

// The record of an item, as its share code carries it.
std::array<std::uint8_t, kItemRecordSize> ItemRecord(const SharedItem& item);

// The share code of an item.
std::string ItemCode(const SharedItem& item);

// Whether the tables have the item's row, options and craft bonus, and the upgrade controls
// could have made its state.
std::expected<void, ShareCodeError> CheckSharedItem(const SharedItem& item,
                                                    const GameDatabase& db);

// The item of a share code. A row, option or craft bonus the tables do not have, or an upgrade
// state the upgrade controls could not have made, is refused like a damaged code.
std::expected<SharedItem, ShareCodeError> ReadItemCode(std::string_view text,
                                                       const GameDatabase& db);

// The text lines of a card, top to bottom; pieces drawn on one line are joined left to right.
std::vector<std::string> CardTextLines(const DrawList& ops);

}  // namespace velmora
