#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "character/CharacterRecord.h"
#include "gamedb/ShareCode.h"

namespace velmora {

struct GameDatabase;

// The share code of a character: in format 2 what a character is (name, class, level, ranks,
// STR, INT, DEX, HP, MP, free points), at most 72 characters; a record with skills (none that
// Velmora writes) in format 1, its 150 bytes as the characters file holds them.
std::string CharacterCode(const CharacterType& c);

// The character of a share code of either format, found in a pasted text. A record that names
// a class or a skill the tables do not have, or holds a name, level or rank out of range, is
// refused like a damaged code.
std::expected<CharacterType, ShareCodeError> ReadCharacterCode(std::string_view text,
                                                               const GameDatabase& db);

}  // namespace velmora
