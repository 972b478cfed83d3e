#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "gamedb/ShareCode.h"
#include "loadout/Loadout.h"

namespace velmora {

struct GameDatabase;

// The record a loadout's share code carries: one byte with a bit for each filled part (bit 0
// for part 1), then each filled slot's item record in part order, as an item's code has it.
// An empty loadout is the one byte 0.

// The share code of a loadout, "VM1-L-...".
std::string LoadoutCode(const Loadout& loadout);

// The loadout of a share code, found in a pasted text as the other codes are. A record whose
// length does not match its filled parts, an item in another part's slot, or an item the item
// code would refuse is refused; nothing is guessed.
std::expected<Loadout, ShareCodeError> ReadLoadoutCode(std::string_view text,
                                                       const GameDatabase& db);

}  // namespace velmora
