/*
 * Walks the text one encoded character at a time. Each lead byte gives the count of continuation
 * bytes, which are checked and folded into a code point. The text is refused at the first
 * malformed character, or at a control character when asked.
 */
#include "gamedb/Utf8.h"

namespace velmora {

bool IsUtf8(std::string_view text, bool plainLine) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = 0, least = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // Fewer than `extra` bytes follow the lead. For example, a three-byte lead (extra 2) at the
    // last-but-one byte leaves size - i = 2, and the text is refused.
    if (extra >= text.size() - i) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (plainLine && (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace velmora
