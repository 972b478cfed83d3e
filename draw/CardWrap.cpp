#include "draw/CardWrap.h"

#include <algorithm>

namespace velmora {

namespace {

// The longest start of a text, whole UTF-8 characters only, at most `width` pixels wide.
std::string_view CutToWidth(std::string_view text, int width, const TextMetrics& metrics) {
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t next = end + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    if (metrics.Width(text.substr(0, next)) > width) break;
    end = next;
  }
  return text.substr(0, end);
}

// Length of the longest start of text narrower than `width`, whole UTF-8 characters only, and
// at least one character so that wrapping always moves on.
std::size_t BreakInsideWord(std::string_view text, int width, const TextMetrics& metrics) {
  std::size_t fits = 0;
  while (fits < text.size()) {
    std::size_t next = fits + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    if (fits > 0 && metrics.Width(text.substr(0, next)) >= width) break;
    fits = next;
  }
  return fits;
}

// Breaks at the last blank before which the text is narrower than `limit`; a word no blank
// can bring under it is cut at `edge` (edge > 0) or broken inside (edge 0).
std::vector<std::string> Wrap(std::string_view text, int limit, int edge,
                              const TextMetrics& metrics) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    if (metrics.Width(text) <= limit) {
      lines.emplace_back(text);
      break;
    }
    std::size_t cut = std::string_view::npos;
    for (std::size_t k = text.size(); k-- > 0;) {
      if (text[k] == ' ' && metrics.Width(text.substr(0, k)) < limit) {
        cut = k;
        break;
      }
    }
    if (cut != std::string_view::npos) {
      lines.emplace_back(text.substr(0, cut));
      text.remove_prefix(cut + 1);
      continue;
    }
    if (edge == 0) {
      const std::size_t length = BreakInsideWord(text, limit, metrics);
      lines.emplace_back(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    // The first word alone is too wide: it gets its own line, cut at the edge.
    const std::size_t blank = text.find(' ');
    lines.emplace_back(CutToWidth(text.substr(0, blank), edge, metrics));
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
  }
  return lines;
}

}  // namespace

std::vector<std::string> WrapCardText(std::string_view text, int limit, int edge,
                                      const TextMetrics& metrics) {
  return Wrap(text, limit, std::max(edge, 1), metrics);
}

std::vector<std::string> WrapCardTextBreakingWords(std::string_view text, int limit,
                                                   const TextMetrics& metrics) {
  return Wrap(text, limit, 0, metrics);
}

int DrawWrappedCardText(CardSurface surface, int y, std::string_view text, Colour colour) {
  for (const std::string& line :
       WrapCardText(text, surface.Width - 20, surface.Width, surface.Metrics))
    y = DrawCardLine(surface, y, line, colour, true);
  return y;
}

}  // namespace velmora
