#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// Windows Cyrillic code page 1251 <-> UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);
// A character that 1251 cannot hold (or broken UTF-8) becomes "?".
std::string Utf8ToCp1251(std::string_view utf8);
// Number of characters (code points) in a UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);
// The first `count` characters of a UTF-8 text.
std::string Utf8Left(std::string_view utf8, std::size_t count);

// Short text: a length byte followed by up to `capacity` 1251 characters, capacity + 1
// bytes in all. A length byte above the capacity is cut to the capacity.
std::string ReadShortText(std::span<const std::uint8_t> field);
// Writes at most field.size() - 1 characters; bytes after them are left as they are.
void WriteShortText(std::span<std::uint8_t> field, std::string_view utf8);

}  // namespace velmora
