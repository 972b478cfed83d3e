#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedb/Phrase.h"

namespace velmora {

// A share code: one line of text a player can paste into a forum or a chat, "VM2-C-..." for a
// character, "VM1-I-..." for an item, "VM1-L-..." for a loadout and "VM1-B-..." for a build (a
// character with all its named sets). After "VM" come the format version, what the code holds
// and then the record followed by its CRC-32, in base32 (Crockford's alphabet: digits and
// capitals without I, L, O, U, which chats and fonts leave alone). Every record has exactly one
// code, and a code is read only in that one spelling. Format 1 carries a record as it is stored
// (a build's is its own, loadout/BuildCode.h); format 2 (characters only) carries a compact
// record of variable length.
enum class ShareKind : char { Character = 'C', Item = 'I', Loadout = 'L', Build = 'B' };

inline constexpr int kShareCodeVersion = 1;

struct ShareCodeError {
  enum class Kind {
    Empty,
    NotACode,
    WrongKind,
    OtherVersion,
    Cut,
    Damaged,
    NoSuchRow,
    OutOfRange,
    TwoCodes
  };
  Kind What = Kind::NotACode;
  Phrase Message;  // for the user
};

// The code of a record in format `version`.
std::string EncodeShareCode(ShareKind kind, std::span<const std::uint8_t> record,
                            int version = kShareCodeVersion);

// The record of a code of `kind` in format `version` whose records have `size` bytes. Blanks and
// line breaks around the code are ignored; anything else that is not exactly a code is an error.
std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCode(
    std::string_view text, ShareKind kind, std::size_t size, int version = kShareCodeVersion);

// The same for records of `minSize` to `maxSize` bytes, the size told by the code's length.
std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCodeOfAnySize(
    std::string_view text, ShareKind kind, std::size_t minSize, std::size_t maxSize, int version);

// The same for records of one of `sizes` (rising), the size told by the code's length: a code
// whose length lies between two sizes reads as the longer one cut. When its first byte tells a
// longer size through `sizeOf`, the code reads as that one cut, and the message says how long
// the whole code is; a cut whose size nothing tells gives no figures.
std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCodeOfSizes(
    std::string_view text, ShareKind kind, std::span<const std::size_t> sizes, int version,
    std::size_t (*sizeOf)(std::uint8_t first) = nullptr);

// The same for records whose first two bytes (most significant first) tell the whole record's
// size, these two included, `minSize` to `maxSize`: a code cut anywhere after its first four
// digits says how long it was and how long the whole code is. The caller checks that the
// record's other fields fill exactly that size.
std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCodeOfToldSize(
    std::string_view text, ShareKind kind, std::size_t minSize, std::size_t maxSize, int version);

// The format of a code ("VM2-..." is 2), or nothing when the text does not start as a code.
std::optional<int> ShareCodeVersion(std::string_view text);

// Where the one code of `kind` stands in a pasted text ("Мой орб: VM1-I-...", or a code a chat
// wrapped over two lines): the spellings to try, first the code's first line alone, then with
// each following line joined that goes on in letters and digits. A text with no code is itself
// the one spelling (its reader says what is wrong); a text with two codes of the kind is an
// error, never a guess.
std::expected<std::vector<std::string>, ShareCodeError> PastedCodeSpellings(std::string_view text,
                                                                            ShareKind kind);

// Reads the first spelling that `read` takes; otherwise the error of the first spelling that is
// more than cut, or of the first.
template <typename Record, typename Read>
std::expected<Record, ShareCodeError> ReadPastedCode(std::string_view text, ShareKind kind,
                                                     Read read) {
  const auto spellings = PastedCodeSpellings(text, kind);
  if (!spellings) return std::unexpected(spellings.error());
  std::optional<ShareCodeError> error;
  for (const std::string& code : *spellings) {
    std::expected<Record, ShareCodeError> record = read(code);
    if (record) return record;
    if (!error || (error->What == ShareCodeError::Kind::Cut &&
                   record.error().What != ShareCodeError::Kind::Cut))
      error = record.error();
  }
  return std::unexpected(*error);
}

// Refusals of a record that came through whole but does not fit the tables: "предмет", 999
// reads "Код не подходит: предмет № 999 не существует." `what` is a word of the context
// "ShareCode" (Say("ShareCode", "предмет")).
ShareCodeError NoSuchRow(Phrase what, unsigned row);
ShareCodeError OutOfRange(Phrase what, unsigned value, unsigned low, unsigned high);

}  // namespace velmora
