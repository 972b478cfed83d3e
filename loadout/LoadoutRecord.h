#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <vector>

#include "gamedb/ShareCode.h"
#include "loadout/Loadout.h"

namespace velmora {

struct GameDatabase;

// The record of a loadout, as its share code and the sets file carry it: one byte with a bit
// for each filled part (bit 0 for part 1), then each filled slot's item record in part order,
// as an item's code has it. An empty loadout is the one byte 0.

// The mask bits a record may set.
inline constexpr unsigned kLoadoutPartsMask = (1u << kLoadoutParts) - 1;

// The size of a record whose mask byte is `mask` (bits above the parts not counted).
std::size_t LoadoutRecordSize(std::uint8_t mask);

// Appends the loadout's record to `out`.
void AppendLoadoutRecord(const Loadout& loadout, std::vector<std::uint8_t>& out);

// The loadout of a whole record. A mask with a bit above the parts, a length that does not
// match the filled parts, an item in another part's slot, or an item the item code would
// refuse is refused; nothing is guessed.
std::expected<Loadout, ShareCodeError> ReadLoadoutRecord(std::span<const std::uint8_t> record,
                                                         const GameDatabase& db);

}  // namespace velmora
