#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The compact record of format 2, for codes that carry a character among other things: 17 bytes
// and the name's letters, its first byte the name's length (5 bits, 0 to 20) and the class (3
// bits), so a first byte above 167 never starts one. Nothing when the character does not fit
// it (skills, a spare byte, a field past its bits); the bytes behind the name are left out.
std::optional<std::vector<std::uint8_t>> CompactCharacterRecord(const CharacterType& c);
inline constexpr std::size_t kCompactCharacterFixedSize = 17;
inline constexpr std::size_t kCompactCharacterMaxSize = kCompactCharacterFixedSize + kNameCapacity;

struct CompactCharacter {
  CharacterType Character;
  std::size_t Size = 0;  // the bytes its record took
};

// The character whose compact record starts `bytes` (more may follow), refused as
// ReadCharacterCode refuses one; a record longer than the bytes is damaged.
std::expected<CompactCharacter, ShareCodeError> ReadCompactCharacterRecord(
    std::span<const std::uint8_t> bytes, const GameDatabase& db);

// The checks ReadCharacterCode makes of what a code gave: the class and the skills in the
// tables, the name's length, the level and the ranks in range.
std::expected<void, ShareCodeError> CheckSharedCharacter(const CharacterType& c,
                                                         const GameDatabase& db);

}  // namespace velmora
