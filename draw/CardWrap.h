#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/CardLine.h"
#include "draw/TextMetrics.h"

namespace velmora {

// Splits a text into lines for a card: a text no wider than `limit` stays whole; otherwise it
// breaks at the last blank before which the text is narrower than `limit`. A word that no
// break can bring under the limit stands on a line of its own, cut to `edge` pixels.
std::vector<std::string> WrapCardText(std::string_view text, int limit, int edge,
                                      const TextMetrics& metrics);

// The same, but a word that no break can bring under the limit is broken inside, the longest
// start narrower than `limit` on a line, the rest going on.
std::vector<std::string> WrapCardTextBreakingWords(std::string_view text, int limit,
                                                   const TextMetrics& metrics);

// Draws a text as wrapped lines centred on the surface, limited to its width - 20, in the
// given colour. Returns the top of the next line.
int DrawWrappedCardText(CardSurface surface, int y, std::string_view text, Colour colour);

}  // namespace velmora
