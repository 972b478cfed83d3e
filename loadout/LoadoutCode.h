#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "gamedb/ShareCode.h"
#include "loadout/Loadout.h"

namespace velmora {

struct GameDatabase;

// A loadout's share code carries its record (loadout/LoadoutRecord.h).

// The share code of a loadout, "VM1-L-...".
std::string LoadoutCode(const Loadout& loadout);

// The loadout of a share code, found in a pasted text as the other codes are. A record whose
// length does not match its filled parts, an item in another part's slot, or an item the item
// code would refuse is refused; nothing is guessed.
std::expected<Loadout, ShareCodeError> ReadLoadoutCode(std::string_view text,
                                                       const GameDatabase& db);

}  // namespace velmora
