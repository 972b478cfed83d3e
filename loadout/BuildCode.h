#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "character/CharacterRecord.h"
#include "gamedb/ShareCode.h"
#include "loadout/SetsFile.h"

namespace velmora {

struct GameDatabase;

// A build: a character with all its named sets, shared as one code, "VM1-B-...".
//
// The record (format 1):
//   the record's whole size in bytes, these two included, 16 bits, most significant first (so
//     that the code's first digits tell how long the whole code is, and a cut code says so)
//   the character: its compact record (character/CharacterCode.h: 17 bytes and the name's
//     letters, first byte at most 167), or, for a character the compact record cannot hold (one
//     with skills or spare bytes, which only other programs write), the byte 0xFF and its whole
//     150-byte record as the characters file has it
//   the chosen set's index, 8 bits (below the set count; 0 without sets)
//   the set count, 8 bits, 0 to 64
//   each set: name length byte (1 to 40), the name (UTF-8, no control characters), the
//     loadout record (loadout/LoadoutRecord.h: a mask byte, 13 bytes per filled part)
// Three sets of seven parts come to some 570 characters, 64 such sets with 40-byte names to
// some 13,700.
inline constexpr int kBuildCodeVersion = 1;
// The byte that starts a character's whole record instead of its compact one.
inline constexpr std::uint8_t kBuildWholeCharacter = 0xFF;
inline constexpr std::size_t kBuildSizeBytes = 2;

struct SharedBuild {
  CharacterType Character;
  CharacterSets Sets;
  friend bool operator==(const SharedBuild&, const SharedBuild&) = default;
};

// The build's code. The sets are taken as the sets file keeps them (at most 64, names that
// ValidSetName takes, Chosen below the count); others make a code that ReadBuildCode refuses.
// As with the character's own code, the compact record leaves out the name's bytes behind its
// length.
std::string BuildCode(const CharacterType& c, const CharacterSets& sets);

// The build of a share code, found in a pasted text as the other codes are. Refused, with a
// message for the user: another kind of code, another format, a cut or damaged code, a record
// whose fields do not fill its size exactly, a set count above 64, a chosen set past the last,
// a name that is empty, longer than 40 bytes or not plain UTF-8, a whole character record that
// the compact one would hold (a second spelling), and a character or an item that the
// character's or the loadout's code would refuse; nothing is guessed.
std::expected<SharedBuild, ShareCodeError> ReadBuildCode(std::string_view text,
                                                         const GameDatabase& db);

}  // namespace velmora
