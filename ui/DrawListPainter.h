#pragma once

#include <QFont>
#include <QFontMetrics>

#include "draw/DrawList.h"
#include "draw/TextMetrics.h"

class QPainter;

namespace velmora {

struct PictureLists;

// Text metrics of a Qt font, for laying out what a surface will draw.
class FontTextMetrics : public TextMetrics {
 public:
  explicit FontTextMetrics(const QFont& font) : metrics_(font) {}
  int Width(std::string_view text) const override;
  int Height(std::string_view text) const override;

 private:
  QFontMetrics metrics_;
};

// Executes a draw list on a painter whose font is the surface's font. Pictures come
// from the picture lists; map operations take Index as the map number.
void PaintDrawList(QPainter& painter, const DrawList& ops, const PictureLists& pictures);

}  // namespace velmora
