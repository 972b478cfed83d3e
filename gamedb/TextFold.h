#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Lower case, for searching and for a caption inside a sentence: ASCII and the Cyrillic letters of
// code page 1251 (А-Я, Ё and the other capitals of the 1251 set); every other byte is kept, so
// broken UTF-8 stays as it is.
std::string FoldCase(std::string_view utf8);

// The text without blanks (spaces and tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace velmora
