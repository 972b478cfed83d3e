/*
 * Connects the draw lists, which know nothing of Qt, to Qt. FontTextMetrics measures text with a
 * Qt font for layout, and PaintDrawList replays each text, picture and fill operation on a
 * QPainter in list order.
 */
#include "ui/DrawListPainter.h"

#include <QPainter>

#include "ui/PictureLists.h"

namespace velmora {

namespace {

QString ToQString(std::string_view text) {
  // The length is passed explicitly because a string_view need not end in a null.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Colour colour) { return QColor(colour.R, colour.G, colour.B); }

}  // namespace

int FontTextMetrics::Width(std::string_view text) const {
  return metrics_.horizontalAdvance(ToQString(text));
}

// The height ignores the text and is the font's line height.
int FontTextMetrics::Height(std::string_view) const { return metrics_.height(); }

void PaintDrawList(QPainter& painter, const DrawList& ops, const PictureLists& pictures) {
  const QFontMetrics metrics(painter.font());
  for (const DrawOp& op : ops) {
    if (const auto* text = std::get_if<DrawText>(&op)) {
      painter.setPen(ToQColor(text->Colour));
      // Texts are placed by their top-left corner.
      painter.drawText(QPoint(text->X, text->Y + metrics.ascent()), ToQString(text->Text));
    } else if (const auto* picture = std::get_if<DrawPicture>(&op)) {
      const QPoint at(picture->X, picture->Y);
      // Maps are drawn through imgMap by number. Any other source is looked up, and an operation
      // whose source has no list is skipped.
      if (picture->Source == PictureSource::Map)
        pictures.imgMap.Draw(painter, at, picture->Index);
      else if (const PictureList* list = pictures.List(picture->Source))
        list->Draw(painter, at, picture->Index);
    } else if (const auto* rect = std::get_if<FillRect>(&op)) {
      painter.fillRect(rect->X, rect->Y, rect->Width, rect->Height, ToQColor(rect->Colour));
    }
  }
}

}  // namespace velmora
