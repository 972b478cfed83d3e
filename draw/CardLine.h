#pragma once

#include <string>

#include "draw/DrawList.h"
#include "draw/TextMetrics.h"

namespace velmora {

// Width of the item card's picture column (the cell width of the equipment pictures).
inline constexpr int kCardPictureColumn = 135;

// Surface a line of text is laid out on: its width, its font metrics and the list
// the line is added to.
struct CardSurface {
  int Width = 0;
  const TextMetrics& Metrics;
  DrawList& Ops;
};

// One line of text at top y: centred on the whole surface, or centred in the part
// right of the picture column. Returns the top of the next line (y + height + 5).
int DrawCardLine(CardSurface surface, int y, const std::string& text, Colour colour, bool centred);

}  // namespace velmora
