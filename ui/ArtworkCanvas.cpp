#include "ui/ArtworkCanvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::artwork {

QRgb OffCyan(QRgb pixel) { return (pixel & 0xFFFFFF) == (kCyan & 0xFFFFFF) ? kNearCyan : pixel; }

bool IsCyan(QRgb pixel) { return (pixel & 0xFFFFFF) == (kCyan & 0xFFFFFF); }

void KeepOffCyan(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = OffCyan(line[x]);
  }
}

QImage TransparentCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage OpaqueCanvas(int width, int height, QColor ground) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ground);
  return image;
}

// A picture drawn on a transparent canvas becomes a keyed one: mostly transparent pixels turn
// cyan, the rest is laid over the page colour so that soft edges do not glow cyan.
QImage KeyOnCyan(const QImage& drawn) {
  const QImage src = drawn.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  const int br = qRed(kBackdrop), bg = qGreen(kBackdrop), bb = qBlue(kBackdrop);
  for (int y = 0; y < src.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a < 128) {
        line[x] = kCyan;
        continue;
      }
      const auto mix = [a](int c, int b) { return (c * a + b * (255 - a)) / 255; };
      line[x] = OffCyan(qRgb(mix(qRed(in[x]), br), mix(qGreen(in[x]), bg), mix(qBlue(in[x]), bb)));
    }
  }
  return out;
}

QFont ArtFont(const QString& family, double pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Largest font from maxPx down to minPx in which every line fits the width.
QFont FittingFont(const QString& family, bool bold, int maxPx, int minPx, const QStringList& lines,
                  double width) {
  for (int px = maxPx; px > minPx; --px) {
    const QFont font = ArtFont(family, px, bold);
    const QFontMetricsF metrics(font);
    const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
      return metrics.horizontalAdvance(line) <= width;
    });
    if (fits) return font;
  }
  return ArtFont(family, minPx, bold);
}

// Text centred in a rectangle, with a dark one-pixel shadow below and to the right.
void ShadowedText(QPainter& painter, const QRectF& rect, const QString& text, QColor colour,
                  QColor shadow) {
  painter.setPen(shadow);
  painter.drawText(rect.translated(1, 1), Qt::AlignCenter, text);
  painter.setPen(colour);
  painter.drawText(rect, Qt::AlignCenter, text);
}

// Outlined text as a path, filled with a brush: used for the large titles.
void OutlinedTitle(QPainter& painter, const QFont& font, const QPointF& centre, const QString& text,
                   const QBrush& fill, QColor outline, double outlineWidth) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  path.translate(centre - box.center());
  painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
}

QLinearGradient GoldGradient(double top, double bottom) {
  QLinearGradient gold(0, top, 0, bottom);
  gold.setColorAt(0.0, QColor(255, 244, 190));
  gold.setColorAt(0.45, QColor(226, 184, 84));
  gold.setColorAt(0.55, QColor(176, 124, 36));
  gold.setColorAt(1.0, QColor(236, 196, 104));
  return gold;
}

// A four-pointed sparkle.
void DrawStar(QPainter& painter, QPointF centre, double outer, double inner, QColor colour) {
  QPainterPath star;
  for (int i = 0; i < 8; ++i) {
    const double angle = i * std::numbers::pi / 4 - std::numbers::pi / 2;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF point = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    if (i == 0) {
      star.moveTo(point);
    } else {
      star.lineTo(point);
    }
  }
  star.closeSubpath();
  painter.setPen(QPen(kOutline, 0.8));
  painter.setBrush(colour);
  painter.drawPath(star);
}

// Metal ring with a dark groove; the inner disc starts at radius 23.
void DrawRing(QPainter& painter, QPointF centre) {
  QLinearGradient rim(0, centre.y() - 27, 0, centre.y() + 27);
  rim.setColorAt(0.0, QColor(236, 240, 246));
  rim.setColorAt(0.5, QColor(150, 158, 172));
  rim.setColorAt(1.0, QColor(70, 78, 92));
  painter.setPen(QPen(QColor(10, 12, 16), 1));
  painter.setBrush(rim);
  painter.drawEllipse(centre, 27, 27);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(16, 18, 24));
  painter.drawEllipse(centre, 24, 24);
}

}  // namespace velmora::artwork
