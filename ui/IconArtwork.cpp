/*
 * Draws the program's icon as a square image of any size. The painter is scaled so that every
 * coordinate below is on a 64-unit grid. The shield is painted dark, then its rim is stroked with
 * a gold gradient, and the gold "V" and the sparkle are drawn on top. The result is converted to
 * straight ARGB32.
 */
#include <QPainterPath>

#include "ui/Artwork.h"
#include "ui/ArtworkCanvas.h"

namespace velmora {

using namespace artwork;

QImage ProgramIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 32 the factor is 0.5, so the shield's point (59, 8) lands on pixel (29.5, 4).
  painter.scale(size / 64.0, size / 64.0);
  // A dark shield with a gold rim and a gold "V" with a sparkle.
  QPainterPath shield;
  shield.moveTo(32, 3);
  shield.cubicTo(44, 9, 54, 9, 59, 8);
  shield.cubicTo(59, 36, 50, 52, 32, 61);
  shield.cubicTo(14, 52, 5, 36, 5, 8);
  shield.cubicTo(10, 9, 20, 9, 32, 3);
  painter.setPen(QPen(QColor(20, 12, 4), 4));
  painter.setBrush(QColor(0x1B, 0x20, 0x29));
  painter.drawPath(shield);
  // Stroked after the 4-unit dark outline, this 2.2-unit gold line leaves dark showing on both
  // sides of the rim.
  painter.setPen(QPen(QBrush(GoldGradient(3, 61)), 2.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shield);
  const QFont font = ArtFont("DejaVu Serif", 38, true);
  OutlinedTitle(painter, font, QPointF(32, 31), "V", GoldGradient(14, 48), QColor(20, 12, 4), 2.5);
  DrawStar(painter, QPointF(47, 16), 5, 1.6, QColor(255, 226, 130));
  // The painter has to finish with the image before the image is converted and returned.
  painter.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace velmora
