/*
 * Lays out one line of item-card text, centred on the whole surface or right of the picture
 * column, and returns the next line's top.
 */
#include "draw/CardLine.h"

namespace velmora {

int DrawCardLine(CardSurface surface, int y, const std::string& text, Colour colour, bool centred) {
  const int width = surface.Metrics.Width(text);
  const int x = centred ? (surface.Width - width) / 2
                        : (surface.Width - kCardPictureColumn - width) / 2 + kCardPictureColumn;
  surface.Ops.push_back(DrawText{x, y, text, colour});
  return y + surface.Metrics.Height(text) + 5;
}

}  // namespace velmora
