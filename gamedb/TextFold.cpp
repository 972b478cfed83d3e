/*
 * Lower-cases UTF-8 text for searching and captions, and trims spaces and tabs from both ends;
 * both work byte by byte, so text they do not recognise passes through unchanged.
 */
#include "gamedb/TextFold.h"

namespace velmora {

std::string FoldCase(std::string_view utf8) {
  std::string out(utf8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto byte = static_cast<unsigned char>(out[i]);
    if (byte >= 'A' && byte <= 'Z') {
      out[i] = static_cast<char>(byte + ('a' - 'A'));
      continue;
    }
    if (i + 1 >= out.size()) break;
    const auto next = static_cast<unsigned char>(out[i + 1]);
    // Each matched capital is rewritten in place as a two-byte pair of the same length, e.g. Ё (D0
    // 81) becomes ё (D1 91) and Я (D0 AF) becomes я (D1 8F).
    if (byte == 0xD0 && next >= 0x80 && next <= 0x8F) {
      // U+0400..U+040F (Ё, Є, І, Ї, Ў, ...) -> U+0450..U+045F
      out[i] = static_cast<char>(0xD1);
      out[i + 1] = static_cast<char>(next + 0x10);
    } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) {
      // А..П -> а..п
      out[i + 1] = static_cast<char>(next + 0x20);
    } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) {
      // Р..Я -> р..я
      out[i] = static_cast<char>(0xD1);
      out[i + 1] = static_cast<char>(next - 0x20);
    } else if (byte == 0xD2 && next == 0x90) {
      out[i + 1] = static_cast<char>(0x91);  // Ґ -> ґ
    } else {
      continue;
    }
    // Skips the second byte that was just rewritten, so it is never read as the start of another
    // pair.
    ++i;
  }
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // An empty or all-blank text gives an empty view.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace velmora
