/*
 * Paints two things with antialiased QPainter vector shapes: the round class emblem, a lit disc
 * with a symbol for each class clipped inside a ring, and the header frame, three gradient bars
 * with an empty socket at the left. Both start from a transparent canvas and are returned through
 * KeyOnCyan. The helpers that translate or rotate wrap their work in save/restore. DrawOrb and
 * DrawBar leave their pen and brush set on the painter.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/Artwork.h"
#include "ui/ArtworkCanvas.h"

namespace velmora {

using namespace artwork;

namespace {

// Indexed by class number less one, for classes 1 to 6.
constexpr QRgb kClassColours[6] = {0xA82424, 0x227A44, 0x5A2EA6, 0x9A6414, 0x2A5CA0, 0x8A2070};

QBrush SteelBrush(double from, double to) {
  // The gradient runs across x from `from` to `to`. The jump between stops 0.5 and 0.51 makes a
  // hard ridge, light on the left and dark on the right. That ridge falls on the centre line when
  // the range is symmetric about zero.
  QLinearGradient steel(from, 0, to, 0);
  steel.setColorAt(0.0, QColor(250, 252, 255));
  steel.setColorAt(0.5, QColor(202, 210, 222));
  steel.setColorAt(0.51, QColor(138, 148, 164));
  steel.setColorAt(1.0, QColor(186, 194, 208));
  return steel;
}

// A sword pointing up (before the rotation) with its middle at the centre.
void DrawSword(QPainter& painter, QPointF centre, double angle, double length, double halfWidth) {
  painter.save();
  painter.translate(centre);
  painter.rotate(angle);
  const double half = length / 2;
  // The guard sits 30% of the length above the lower end. For length 40, half is 20 and guardY is
  // 8. The blade narrows from full width to the tip at -20 over the last halfWidth * 2.4.
  const double guardY = half - length * 0.3;
  QPainterPath blade;
  blade.moveTo(0, -half);
  blade.lineTo(halfWidth, -half + halfWidth * 2.4);
  blade.lineTo(halfWidth, guardY);
  blade.lineTo(-halfWidth, guardY);
  blade.lineTo(-halfWidth, -half + halfWidth * 2.4);
  blade.closeSubpath();
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(SteelBrush(-halfWidth, halfWidth));
  painter.drawPath(blade);
  // Floors keep the guard and pommel visible on short swords. For length 40 the guard is max(2.5,
  // 2.8) = 2.8 high. The grip then starts at 10.8 and is 20 - 10.8 - 3.2 = 6 px long, and the
  // pommel of radius 2 sits at 18.4.
  const double guardH = std::max(2.5, length * 0.07);
  const QRectF guard(-halfWidth * 3.3, guardY, halfWidth * 6.6, guardH);
  painter.setBrush(kGold);
  painter.drawRoundedRect(guard, 1, 1);
  const double pommelR = std::max(1.8, length * 0.05);
  const QRectF grip(-halfWidth * 0.65, guard.bottom(), halfWidth * 1.3,
                    half - guard.bottom() - pommelR * 1.6);
  painter.setBrush(QColor(96, 56, 30));
  painter.drawRect(grip);
  painter.setBrush(kGold);
  painter.drawEllipse(QPointF(0, grip.bottom() + pommelR * 0.8), pommelR, pommelR);
  painter.restore();
}

void DrawOrb(QPainter& painter, QPointF centre, double radius, QColor glow) {
  // The halo reaches 1.9 radii and fades from alpha 150 to nothing. The orb's gradient centre is
  // moved up and left, so its highlight sits there.
  QRadialGradient halo(centre, radius * 1.9);
  halo.setColorAt(0.0, QColor(glow.red(), glow.green(), glow.blue(), 150));
  halo.setColorAt(1.0, QColor(glow.red(), glow.green(), glow.blue(), 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 1.9, radius * 1.9);
  QRadialGradient orb(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.2);
  orb.setColorAt(0.0, QColor(255, 255, 255));
  orb.setColorAt(0.35, glow.lighter(140));
  orb.setColorAt(1.0, glow.darker(200));
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(orb);
  painter.drawEllipse(centre, radius, radius);
}

void DrawBow(QPainter& painter, QPointF centre) {
  painter.save();
  painter.translate(centre);
  // The bow is drawn upright and the arrow flat, and this rotation lays both diagonally.
  painter.rotate(-45);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(245, 240, 225), 1.3));
  painter.drawLine(QPointF(-7, -19), QPointF(-7, 19));  // string
  QPainterPath limb;
  limb.moveTo(-7, -19);
  limb.cubicTo(12, -15, 12, 15, -7, 19);
  // The limb is drawn with a 5 px outline pen and then with a 3 px gold pen, leaving a 1 px dark
  // edge on each side. The arrow shaft uses the same trick.
  painter.setPen(QPen(kOutline, 5, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(limb);
  painter.setPen(QPen(kGold, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(limb);
  // Arrow across the bow, nocked on the string.
  painter.setPen(QPen(kOutline, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(-12, 0), QPointF(15, 0));
  painter.setPen(QPen(QColor(238, 238, 238), 1.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(-12, 0), QPointF(15, 0));
  QPainterPath head;
  head.moveTo(21, 0);
  head.lineTo(14, -3.5);
  head.lineTo(14, 3.5);
  head.closeSubpath();
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(SteelBrush(14, 21));
  painter.drawPath(head);
  painter.setBrush(QColor(230, 70, 60));
  painter.drawPolygon(QPolygonF({QPointF(-14, -4), QPointF(-9, 0), QPointF(-14, 4)}));
  painter.restore();
}

void DrawShield(QPainter& painter, QPointF centre, QColor field) {
  painter.save();
  painter.translate(centre);
  QPainterPath shield;
  shield.moveTo(-14, -15);
  shield.lineTo(14, -15);
  shield.lineTo(14, -2);
  shield.cubicTo(14, 9, 5, 15, 0, 19);
  shield.cubicTo(-5, 15, -14, 9, -14, -2);
  shield.closeSubpath();
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(SteelBrush(-14, 14));
  painter.drawPath(shield);
  QPainterPath inner = shield;
  inner.translate(0, 0);
  // The scale works about the translated centre, so the same path draws a smaller inner field. The
  // cross lines and pen widths below shrink with it.
  painter.scale(0.72, 0.72);
  painter.setBrush(field.darker(120));
  painter.setPen(QPen(kGold, 2));
  painter.drawPath(inner);
  painter.setPen(QPen(kGold, 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(0, -11), QPointF(0, 13));
  painter.drawLine(QPointF(-9, -2), QPointF(9, -2));
  painter.restore();
}

void DrawClassSymbol(QPainter& painter, int characterClass, QColor colour) {
  // This is the same centre as the emblem's disc. A class outside 1 to 6 draws no symbol, and only
  // the shield uses the class colour.
  const QPointF c(28, 28);
  switch (characterClass) {
    case 1:  // Warrior: one broad sword
      DrawSword(painter, c, 0, 40, 3.6);
      break;
    case 2:  // Blader: two crossed blades
      DrawSword(painter, c, -32, 38, 2.4);
      DrawSword(painter, c, 32, 38, 2.4);
      break;
    case 3:  // Wizard: orb and star
      DrawStar(painter, c, 20, 5, QColor(255, 226, 130));
      DrawOrb(painter, c, 9, QColor(150, 120, 255));
      DrawStar(painter, c + QPointF(11, -12), 4.5, 1.4, Qt::white);
      break;
    case 4:  // Force Archer: bow and arrow
      DrawBow(painter, c + QPointF(-1, 1));
      break;
    case 5:  // Force Shielder: shield
      DrawShield(painter, c + QPointF(0, -1), colour);
      break;
    case 6:  // Force Blader: sword and orb
      DrawOrb(painter, c + QPointF(-9, -9), 6.5, QColor(255, 110, 220));
      DrawSword(painter, c + QPointF(3, 2), 28, 40, 3);
      break;
    default:
      break;
  }
}

void DrawBar(QPainter& painter, const QRectF& rect, QColor top, QColor bottom) {
  QLinearGradient fill(0, rect.top(), 0, rect.bottom());
  fill.setColorAt(0.0, top);
  fill.setColorAt(0.45, top.darker(130));
  fill.setColorAt(1.0, bottom);
  painter.setPen(QPen(QColor(8, 10, 14), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(rect, 3, 3);
  painter.setPen(QPen(QColor(255, 255, 255, 46), 1));
  // The highlight line is inset by 3 px, the corner radius, so it stays inside the rounded ends.
  painter.drawLine(QPointF(rect.left() + 3, rect.top() + 1.5),
                   QPointF(rect.right() - 3, rect.top() + 1.5));
}

}  // namespace

QImage ClassEmblem(int characterClass) {
  const bool known = characterClass >= 1 && characterClass <= 6;
  // Classes outside 1 to 6 get a fallback colour and a disc with no symbol.
  const QColor colour = QColor::fromRgb(known ? kClassColours[characterClass - 1] : 0x505866);
  const QPointF centre(28, 28);
  QImage drawn = TransparentCanvas(56, 56);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawRing(painter, centre);
  QRadialGradient disc(centre - QPointF(7, 9), 32);
  disc.setColorAt(0.0, colour.lighter(160));
  disc.setColorAt(0.55, colour);
  disc.setColorAt(1.0, colour.darker(260));
  painter.setPen(QPen(QColor(0, 0, 0, 140), 1));
  painter.setBrush(disc);
  painter.drawEllipse(centre, 23, 23);
  painter.save();
  QPainterPath inside;
  inside.addEllipse(centre, 23, 23);
  // Clipping to the disc of radius 23 keeps the symbols and the gloss off the ring. The following
  // restore removes the clip again.
  painter.setClipPath(inside);
  DrawClassSymbol(painter, characterClass, colour);
  // Gloss over the upper half of the disc.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 30));
  painter.drawEllipse(QRectF(centre.x() - 18, centre.y() - 22, 36, 20));
  painter.restore();
  painter.end();
  return KeyOnCyan(drawn);
}

QImage HeaderFrame() {
  QImage drawn = TransparentCanvas(255, 56);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  // The bars start under the socket, so the socket seems to hold them.
  // The page lays the name, HP and MP labels over rows 1-13, 19-31 and 31-43 of the frame.
  DrawBar(painter, QRectF(40.5, 0.5, 213, 15), QColor(74, 86, 106), QColor(18, 22, 30));
  DrawBar(painter, QRectF(46.5, 18.5, 207, 12), QColor(176, 44, 40), QColor(62, 8, 8));
  DrawBar(painter, QRectF(46.5, 31.5, 207, 12), QColor(48, 78, 186), QColor(8, 16, 70));
  // Small gold studs at the right ends.
  painter.setPen(QPen(QColor(40, 30, 8), 1));
  painter.setBrush(kGold);
  // Each stud sits at the middle of a bar's height: 0.5 + 15 / 2 = 8, 18.5 + 12 / 2 = 24.5, and
  // 31.5 + 12 / 2 = 37.5.
  for (const double y : {8.0, 24.5, 37.5}) painter.drawEllipse(QPointF(250, y), 1.8, 1.8);
  // Empty socket: the class emblem is laid over it.
  const QPointF centre(27, 27);
  // The socket is drawn after the bars, so it covers their left ends, which start at x 40.5,
  // inside its 23 px radius around x 27.
  DrawRing(painter, centre);
  QRadialGradient hollow(centre, 23);
  hollow.setColorAt(0.0, QColor(40, 46, 58));
  hollow.setColorAt(1.0, QColor(12, 14, 20));
  painter.setBrush(hollow);
  painter.drawEllipse(centre, 23, 23);
  painter.end();
  return KeyOnCyan(drawn);
}

}  // namespace velmora
