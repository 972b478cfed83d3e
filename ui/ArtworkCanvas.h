#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include "ui/PictureList.h"

// Drawing helpers shared by the built-in pictures.
namespace velmora::artwork {

constexpr QRgb kCyan = kTransparentColour;
// The page colour of the dark skin: soft edges of keyed pictures are laid over it.
constexpr QRgb kBackdrop = 0xFF2B3340;
constexpr QRgb kNearCyan = 0xFF00F8FF;
inline const QColor kOutline(16, 16, 24);
inline const QColor kGold(226, 184, 84);

QRgb OffCyan(QRgb pixel);
bool IsCyan(QRgb pixel);
void KeepOffCyan(QImage& image);
QImage TransparentCanvas(int width, int height);
QImage OpaqueCanvas(int width, int height, QColor ground);
// A picture drawn on a transparent canvas becomes a keyed one: mostly transparent pixels turn
// cyan, the rest is laid over the page colour so that soft edges do not glow cyan.
QImage KeyOnCyan(const QImage& drawn);
QFont ArtFont(const QString& family, double pixelSize, bool bold);
// Largest font from maxPx down to minPx in which every line fits the width.
QFont FittingFont(const QString& family, bool bold, int maxPx, int minPx, const QStringList& lines,
                  double width);
// Text centred in a rectangle, with a dark one-pixel shadow below and to the right.
void ShadowedText(QPainter& painter, const QRectF& rect, const QString& text, QColor colour,
                  QColor shadow = QColor(0, 0, 0, 220));
// Outlined text as a path, filled with a brush: used for the large titles.
void OutlinedTitle(QPainter& painter, const QFont& font, const QPointF& centre, const QString& text,
                   const QBrush& fill, QColor outline, double outlineWidth);
QLinearGradient GoldGradient(double top, double bottom);
// A four-pointed sparkle.
void DrawStar(QPainter& painter, QPointF centre, double outer, double inner, QColor colour);
// Metal ring with a dark groove; the inner disc starts at radius 23.
void DrawRing(QPainter& painter, QPointF centre);

}  // namespace velmora::artwork
