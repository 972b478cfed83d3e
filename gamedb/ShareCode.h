#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A share code: one line of text a player can paste into a forum or a chat, "VM1-C-..." for a
// character and "VM1-I-..." for an item. After "VM" come the format version, what the code holds
// and then the record followed by its CRC-32, in base32 (Crockford's alphabet: digits and
// capitals without I, L, O, U, which chats and fonts leave alone). Every record has exactly one
// code, and a code is read only in that one spelling.
enum class ShareKind : char { Character = 'C', Item = 'I' };

inline constexpr int kShareCodeVersion = 1;

struct ShareCodeError {
  enum class Kind { Empty, NotACode, WrongKind, OtherVersion, Cut, Damaged, NoSuchRow, OutOfRange };
  Kind What = Kind::NotACode;
  std::string Message;  // for the user
};

// The code of a record.
std::string EncodeShareCode(ShareKind kind, std::span<const std::uint8_t> record);

// The record of a code of `kind` whose records have `size` bytes. Blanks and line breaks around
// the code are ignored; anything else that is not exactly a code is an error.
std::expected<std::vector<std::uint8_t>, ShareCodeError> DecodeShareCode(std::string_view text,
                                                                         ShareKind kind,
                                                                         std::size_t size);

// Refusals of a record that came through whole but does not fit the tables: "предмет", 999
// reads "Код не подходит: предмет № 999 не существует."
ShareCodeError NoSuchRow(std::string_view what, unsigned row);
ShareCodeError OutOfRange(std::string_view what, unsigned value, unsigned low, unsigned high);

}  // namespace velmora
