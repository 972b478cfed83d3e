/*
 * Draws the equipment page's small glyphs with antialiased QPainter vector shapes: weapon and
 * armour kinds, tiered cores and slot extenders, and history arrows. Each public function paints
 * on a transparent canvas of its size, ends the painter and returns the image through KeyOnCyan.
 * Weapons join Blade and Hilt along one axis. The orb and the cores use Gem, and the core and
 * extender colours share one tier table.
 */
#include "ui/EquipmentArtwork.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/ArtworkCanvas.h"

namespace velmora {

using namespace artwork;

namespace {

// The tier colours of cores and extenders: Low, Medium, High, Highest.
const QColor kTier[] = {QColor(96, 200, 110), QColor(90, 150, 235), QColor(190, 110, 235),
                        QColor(240, 196, 80)};

// Out-of-range tiers are clamped, so tier 0 gives the Low colour and tier 7 gives the Highest.
QColor TierColour(int tier) { return kTier[std::clamp(tier, 1, 4) - 1]; }

void Blade(QPainter& p, QPointF tip, QPointF hilt, double width, QColor steel, double curve) {
  const QPointF along = hilt - tip;
  const QPointF normal(-along.y(), along.x());
  const double length = std::hypot(along.x(), along.y());
  // normal is along turned by a right angle, and dividing by length scales it to pixels. The blade
  // is full width at the hilt and narrows to the tip. Example: tip (52, 4) and hilt (18, 26) give
  // along (-34, 22), a length of about 40.5, and with width 7 an offset n of about (-1.9, -2.9).
  const QPointF n = normal / length * (width / 2);
  QPainterPath path(tip);
  // A shift of curve pixels along the same normal moves both edges' control points, so both edges
  // bow the same way. A curve of 0 gives straight edges.
  const QPointF bend = normal / length * curve;
  path.quadTo((tip + hilt) / 2 + n + bend, hilt + n);
  path.lineTo(hilt - n);
  path.quadTo((tip + hilt) / 2 - n + bend, tip);
  QLinearGradient shine(tip, hilt);
  shine.setColorAt(0, steel.lighter(150));
  shine.setColorAt(1, steel.darker(130));
  p.setPen(QPen(kOutline, 1));
  p.setBrush(shine);
  p.drawPath(path);
}

void Hilt(QPainter& p, QPointF at, QPointF direction, double guard, double grip) {
  // direction points away from the blade and is treated as roughly unit length. The guard is 3 px
  // thick along it and 2 * guard wide across it, and the grip runs from 3 to 3 + grip px along it.
  const QPointF n(-direction.y() * guard, direction.x() * guard);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kGold);
  p.drawPolygon(QPolygonF({at + n, at + n + direction * 3, at - n + direction * 3, at - n}));
  p.setPen(QPen(QColor(90, 50, 30), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(at + direction * 3, at + direction * (3 + grip));
}

void Gem(QPainter& p, QPointF centre, double radius, QColor colour) {
  // The highlight centre sits a third of the radius up and to the left.
  QRadialGradient glow(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
  glow.setColorAt(0, colour.lighter(180));
  glow.setColorAt(0.5, colour);
  glow.setColorAt(1, colour.darker(220));
  p.setPen(QPen(kOutline, 1));
  p.setBrush(glow);
  p.drawEllipse(centre, radius, radius);
}

void Crystal(QPainter& p, QPointF centre, double h, QColor colour) {
  // Five points: the apex h above the centre, the shoulders 0.3h above it, and the base corners
  // 0.7h below it.
  QPolygonF shape({centre + QPointF(0, -h), centre + QPointF(h * 0.45, -h * 0.3),
                   centre + QPointF(h * 0.35, h * 0.7), centre + QPointF(-h * 0.35, h * 0.7),
                   centre + QPointF(-h * 0.45, -h * 0.3)});
  QLinearGradient facet(shape.boundingRect().topLeft(), shape.boundingRect().bottomRight());
  facet.setColorAt(0, colour.lighter(170));
  facet.setColorAt(1, colour.darker(200));
  p.setPen(QPen(kOutline, 1));
  p.setBrush(facet);
  p.drawPolygon(shape);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.drawLine(centre + QPointF(0, -h), centre + QPointF(0, h * 0.7));
}

// Helm and breastplate of an armour set, in its metal.
void ArmourSet(QPainter& p, QColor metal, QColor trim) {
  // Fixed coordinates on the 56x34 canvas: the helm spans x 8 to 24 and the breastplate x 30 to
  // 55, both shaded from top to bottom.
  QLinearGradient shine(0, 4, 0, 32);
  shine.setColorAt(0, metal.lighter(150));
  shine.setColorAt(1, metal.darker(170));
  p.setPen(QPen(kOutline, 1));
  p.setBrush(shine);
  QPainterPath helm;
  helm.moveTo(8, 18);
  helm.cubicTo(8, 4, 24, 4, 24, 18);
  helm.lineTo(24, 27);
  helm.lineTo(19, 27);
  helm.lineTo(19, 20);
  helm.lineTo(13, 20);
  helm.lineTo(13, 27);
  helm.lineTo(8, 27);
  helm.closeSubpath();
  p.drawPath(helm);
  QPainterPath chest;
  chest.moveTo(30, 6);
  chest.lineTo(38, 4);
  chest.quadTo(43, 9, 48, 4);
  chest.lineTo(55, 6);
  chest.lineTo(53, 16);
  chest.lineTo(49, 16);
  chest.lineTo(48, 31);
  chest.lineTo(37, 31);
  chest.lineTo(36, 16);
  chest.lineTo(32, 16);
  chest.closeSubpath();
  p.drawPath(chest);
  p.setPen(QPen(trim, 2));
  // Trim runs down the middle of the breastplate and across the helm.
  p.drawLine(QPointF(42.5, 9), QPointF(42.5, 29));
  p.drawLine(QPointF(10, 15), QPointF(22, 15));
}

}  // namespace

QImage KindGlyph(int kind) {
  QImage image = TransparentCanvas(56, 34);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor steel(190, 200, 214);
  // Kinds outside 1 to 9 leave the canvas empty. The four blades differ in length, width, curve
  // and grip.
  switch (kind) {
    case 1:  // great sword: broad and straight
      Blade(p, QPointF(52, 4), QPointF(18, 26), 7, steel, 0);
      Hilt(p, QPointF(18, 26), QPointF(-0.8, 0.6), 6, 9);
      break;
    case 2:  // daikatana: long and curved
      Blade(p, QPointF(53, 3), QPointF(17, 25), 5, steel, 6);
      Hilt(p, QPointF(17, 25), QPointF(-0.8, 0.6), 4, 11);
      break;
    case 3:  // blade: short and straight
      Blade(p, QPointF(46, 6), QPointF(24, 24), 6, steel, 0);
      Hilt(p, QPointF(24, 24), QPointF(-0.77, 0.64), 5, 7);
      break;
    case 4:  // katana: short and curved
      Blade(p, QPointF(47, 5), QPointF(23, 24), 4, steel, 4);
      Hilt(p, QPointF(23, 24), QPointF(-0.78, 0.62), 4, 9);
      break;
    case 5:  // orb
      Gem(p, QPointF(28, 17), 12, QColor(70, 120, 230));
      break;
    case 6:  // crystal
      Crystal(p, QPointF(28, 17), 14, QColor(80, 210, 200));
      break;
    case 7:
      ArmourSet(p, QColor(150, 158, 170), QColor(200, 60, 50));
      break;
    case 8:
      ArmourSet(p, QColor(120, 100, 160), QColor(230, 190, 90));
      break;
    case 9:
      ArmourSet(p, QColor(170, 120, 70), QColor(90, 180, 120));
      break;
    default:
      break;
  }
  p.end();
  return KeyOnCyan(image);
}

QImage CoreGlyph(int core) {
  QImage image = TransparentCanvas(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = TierColour(core);
  // A cut stone in a dark setting; the higher the core, the more facets show.
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(60, 64, 72));
  p.drawEllipse(QPointF(16, 16), 14, 14);
  Gem(p, QPointF(16, 16), 10, colour);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  // One facet line is drawn per tier, up to four. The angle π(0.25 + 0.5i) gives 45, 135, 225 and
  // 315 degrees, and y is subtracted because screen y grows downward. Core 2 draws lines toward
  // (21.7, 10.3) and (10.3, 10.3).
  for (int i = 0; i < std::clamp(core, 1, 4); ++i) {
    const double angle = 3.14159265 * (0.25 + i * 0.5);
    p.drawLine(QPointF(16, 16), QPointF(16 + 8 * std::cos(angle), 16 - 8 * std::sin(angle)));
  }
  p.end();
  return KeyOnCyan(image);
}

QImage SlotExtenderGlyph(int extender) {
  QImage image = TransparentCanvas(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = TierColour(extender);
  // An empty socket with a plus in the tier's colour.
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(40, 44, 52));
  p.drawRoundedRect(QRectF(3, 3, 26, 26), 4, 4);
  // The tier colour draws the inner border, and a lighter, thicker pen draws the plus.
  p.setPen(QPen(colour, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(6, 6, 20, 20), 3, 3);
  p.setPen(QPen(colour.lighter(130), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 10), QPointF(16, 22));
  p.drawLine(QPointF(10, 16), QPointF(22, 16));
  p.end();
  return KeyOnCyan(image);
}

QImage HistoryArrow(bool forward) {
  QImage image = TransparentCanvas(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(200, 206, 216));
  const QPolygonF arrow({QPointF(2, 8), QPointF(9, 2), QPointF(9, 5.5), QPointF(14, 5.5),
                         QPointF(14, 10.5), QPointF(9, 10.5), QPointF(9, 14)});
  // The arrow points left as drawn. For forward, translating by 16 and mirroring maps x to 16 - x,
  // so the tip at x 2 moves to x 14.
  if (forward) {
    p.translate(16, 0);
    p.scale(-1, 1);
  }
  p.drawPolygon(arrow);
  p.end();
  return KeyOnCyan(image);
}

}  // namespace velmora
