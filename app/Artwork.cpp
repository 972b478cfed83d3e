/*
 * Draws the program's built-in pictures with QPainter: placeholder, force-upgrade icons, point
 * markers, map buttons, class emblems, header frame, splash and logo, plus a greyed copy of any
 * picture. Opaque pictures are painted onto a filled RGB32 canvas and then passed through
 * KeepOffCyan, so no pixel matches the cyan key exactly. Keyed pictures are painted onto a
 * transparent canvas and flattened by KeyOnCyan: mostly transparent pixels become pure cyan and
 * the rest are blended over the backdrop colour. Shared helpers pick fonts that fit a width, draw
 * shadowed or outlined text, and draw the metal parts of the emblems.
 */
#include "app/Artwork.h"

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

namespace velmora {
namespace {

constexpr QRgb kCyan = 0xFF00FFFF;  // reads as transparent in the picture lists
// The page colour of the dark skin: soft edges of keyed pictures are laid over it.
constexpr QRgb kBackdrop = 0xFF2B3340;
constexpr QRgb kNearCyan = 0xFF00F8FF;

// Compares only the RGB part and ignores alpha. For example, 0x8000FFFF becomes 0xFF00F8FF, so the
// replacement is also fully opaque.
QRgb OffCyan(QRgb pixel) { return (pixel & 0xFFFFFF) == (kCyan & 0xFFFFFF) ? kNearCyan : pixel; }

// Also ignores alpha, so a cyan pixel of any alpha counts as key.
bool IsCyan(QRgb pixel) { return (pixel & 0xFFFFFF) == (kCyan & 0xFFFFFF); }

// Rewrites the image in place through raw scan lines, so the image must use a 32-bit-per-pixel
// format; every caller passes an RGB32 canvas.
void KeepOffCyan(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = OffCyan(line[x]);
  }
}

QImage TransparentCanvas(int width, int height) {
  // The premultiplied format is what the painter draws onto. KeyOnCyan converts away from it
  // before reading colours.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// RGB32 has no alpha, so everything drawn here is opaque and only the cyan guard is needed
// afterwards.
QImage OpaqueCanvas(int width, int height, QColor ground) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ground);
  return image;
}

// A picture drawn on a transparent canvas becomes a keyed one: mostly transparent pixels turn
// cyan, the rest is laid over the page colour so that soft edges do not glow cyan.
QImage KeyOnCyan(const QImage& drawn) {
  // Converting to straight ARGB32 first gives the true colour of each pixel. The premultiplied
  // values are already scaled by alpha, and blending them would apply alpha twice.
  const QImage src = drawn.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  const int br = qRed(kBackdrop), bg = qGreen(kBackdrop), bb = qBlue(kBackdrop);
  for (int y = 0; y < src.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      // Half coverage is the cut: a = 127 becomes key, while a = 128 is blended and kept.
      if (a < 128) {
        line[x] = kCyan;
        continue;
      }
      // Weighted average of the drawn colour and the backdrop. For example, a = 200, c = 255, b =
      // 43 gives (51000 + 2365) / 255 = 209.
      const auto mix = [a](int c, int b) { return (c * a + b * (255 - a)) / 255; };
      // The blend can land exactly on cyan, so it is pushed off the key like any drawn pixel.
      line[x] = OffCyan(qRgb(mix(qRed(in[x]), br), mix(qGreen(in[x]), bg), mix(qBlue(in[x]), bb)));
    }
  }
  return out;
}

QFont ArtFont(const QString& family, double pixelSize, bool bold) {
  QFont font(family);
  // The size is truncated to whole pixels and held at least 1. For example, a 20-pixel side times
  // 0.62 gives 12.4, which becomes 12.
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Largest font from maxPx down to minPx in which every line fits the width.
QFont FittingFont(const QString& family, bool bold, int maxPx, int minPx, const QStringList& lines,
                  double width) {
  // Tries sizes from largest to smallest, so the first fit is the largest one. If no size down to
  // minPx + 1 fits, minPx is returned without being measured. With 14 and 8, sizes 14 through 9
  // are tested and 8 is the fallback.
  for (int px = maxPx; px > minPx; --px) {
    const QFont font = ArtFont(family, px, bold);
    const QFontMetricsF metrics(font);
    // all_of is true for an empty list, so no lines means maxPx is chosen at once.
    const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
      return metrics.horizontalAdvance(line) <= width;
    });
    if (fits) return font;
  }
  return ArtFont(family, minPx, bold);
}

// Text centred in a rectangle, with a dark one-pixel shadow below and to the right.
void ShadowedText(QPainter& painter, const QRectF& rect, const QString& text, QColor colour,
                  QColor shadow = QColor(0, 0, 0, 220)) {
  painter.setPen(shadow);
  // The shadow is drawn first so the main text lands on top of it.
  painter.drawText(rect.translated(1, 1), Qt::AlignCenter, text);
  painter.setPen(colour);
  painter.drawText(rect, Qt::AlignCenter, text);
}

// Outlined text as a path, filled with a brush: used for the large titles.
void OutlinedTitle(QPainter& painter, const QFont& font, const QPointF& centre, const QString& text,
                   const QBrush& fill, QColor outline, double outlineWidth) {
  QPainterPath path;
  // The path is built at the origin baseline. Its outline bounding box, not the font metrics, is
  // then used to centre it.
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  path.translate(centre - box.center());
  // The outline is stroked before the fill. The fill then covers the inner half of the pen, so a
  // width of 3 leaves about 1.5 pixels of visible rim.
  painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
}

// A vertical gradient in y only. The close stops at 0.45 and 0.55 give a sharp dark band across
// the middle that reads as polished metal.
QLinearGradient GoldGradient(double top, double bottom) {
  QLinearGradient gold(0, top, 0, bottom);
  gold.setColorAt(0.0, QColor(255, 244, 190));
  gold.setColorAt(0.45, QColor(226, 184, 84));
  gold.setColorAt(0.55, QColor(176, 124, 36));
  gold.setColorAt(1.0, QColor(236, 196, 104));
  return gold;
}

// ---- Force-upgrade icons ----

struct ForceIconStyle {
  // Main text of the icon, fitted to the icon width.
  const char* label;
  // Drawn in a smaller font near the bottom. When present, it moves the label up.
  const char* tag;  // small second line, empty when the label says it all
  // RGB without alpha; QColor::fromRgb makes it opaque.
  QRgb colour;
};

// Indexed by button number - 1. Buttons 1..10 hold the first option group, 11..27 the second.
constexpr ForceIconStyle kForceIcons[27] = {
    {"HP", "", 0xC02828},     {"MP", "", 0x2850C8},   {"ATK", "", 0xD2691E},
    {"ATK", "2H", 0xB85A14},  {"MAG", "", 0x8040C0},  {"MAG", "2H", 0x6A30A8},
    {"HIT", "", 0xB8941C},    {"DEF", "", 0x5E7690},  {"DR", "", 0x3C8C3C},
    {"CD", "%", 0xB0203C},    {"CR", "%", 0xC84850},  {"MCR", "%", 0x983048},
    {"MIN", "", 0xA06030},    {"DMG", "", 0xC05010},  {"HPH", "", 0xB03060},
    {"MPH", "", 0x3060B0},    {"HPS", "%", 0x801818}, {"MPS", "%", 0x182880},
    {"HP/h", "", 0x902040},   {"MP/h", "", 0x204090}, {"SWD", "AMP", 0x5878A0},
    {"MAG", "AMP", 0x6A3AA8}, {"EXP", "", 0x4A9A30},  {"ALZ", "", 0xB89020},
    {"1S", "", 0x2A8A6A},     {"2S", "", 0x2A6A8A},   {"FLE", "%", 0x5A9A5A},
};

// Side length of every force icon, blank or drawn.
constexpr int kForceIconSize = 38;

// ---- Map buttons ----

struct MapButtonStyle {
  const char* name;
  QRgb tint;
};

// Indexed by map number - 1. MapButtonPicture accepts numbers 1 to 12 only.
constexpr MapButtonStyle kMapButtons[12] = {
    {"Bloody Ice", 0x9A2A3A},
    {"Desert Scream", 0xA8782C},
    {"Green Despair", 0x3A8A3A},
    {"Port Lux", 0x2E5EA8},
    {"Fort. Ruina", 0x7A6A88},
    {"Undead Ground", 0x6A7A2A},
    {"Forgotten Ruin", 0x8A6A4A},
    {"Lakeside", 0x2A7A8A},
    {"Lake in Dusk", 0x8A4A7A},
    {"Ruina Station", 0x9A5A2A},
    {"Tower of the Dead B1F", 0x5A4A8A},
    {"Tower of the Dead B2F", 0x7A2A5A},
};

// The name on one line, or split at the blank that gives the narrowest two lines.
QStringList WrapName(const QString& name, const QFontMetricsF& metrics, double width) {
  // A name that already fits is returned whole, with no splitting.
  if (metrics.horizontalAdvance(name) <= width) return {name};
  // If the name has no blank, this single too-wide line is returned unchanged.
  QStringList best{name};
  // Sentinel value, so the first split always wins.
  double bestWidth = 1e9;
  // Each blank is tried as the split point. The split whose wider half is narrowest is kept, and a
  // tie keeps the earlier blank.
  for (int i = name.indexOf(' '); i >= 0; i = name.indexOf(' ', i + 1)) {
    const QString first = name.left(i), second = name.mid(i + 1);
    const double wider =
        std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
    if (wider < bestWidth) {
      bestWidth = wider;
      best = {first, second};
    }
  }
  return best;
}

// ---- Class emblems ----

constexpr QRgb kClassColours[6] = {0xA82424, 0x227A44, 0x5A2EA6, 0x9A6414, 0x2A5CA0, 0x8A2070};

QBrush SteelBrush(double from, double to) {
  // A horizontal gradient from x = from to x = to. The step between 0.5 and 0.51 gives a bright
  // half and a dark half, like a ridged edge.
  QLinearGradient steel(from, 0, to, 0);
  steel.setColorAt(0.0, QColor(250, 252, 255));
  steel.setColorAt(0.5, QColor(202, 210, 222));
  steel.setColorAt(0.51, QColor(138, 148, 164));
  steel.setColorAt(1.0, QColor(186, 194, 208));
  return steel;
}

// Dark edge colour shared by all emblem parts.
const QColor kOutline(16, 16, 24);
const QColor kGold(226, 184, 84);

// A sword pointing up (before the rotation) with its middle at the centre.
void DrawSword(QPainter& painter, QPointF centre, double angle, double length, double halfWidth) {
  // Save and restore keep the translate and rotate local to this sword.
  painter.save();
  painter.translate(centre);
  painter.rotate(angle);
  const double half = length / 2;
  // Worked case for length 40 and halfWidth 3.6: the tip is at -20, the shoulders at -11.36, and
  // the guard starts at 8.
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
  // Floors keep small swords readable. For length 40, the guard height is max(2.5, 2.8) = 2.8 and
  // the pommel radius is max(1.8, 2) = 2.
  const double guardH = std::max(2.5, length * 0.07);
  const QRectF guard(-halfWidth * 3.3, guardY, halfWidth * 6.6, guardH);
  painter.setBrush(kGold);
  painter.drawRoundedRect(guard, 1, 1);
  const double pommelR = std::max(1.8, length * 0.05);
  // The grip runs from the guard bottom (10.8) down with height 20 - 10.8 - 3.2 = 6. This leaves
  // room for the pommel centred at 18.4, whose bottom edge reaches about 20.4.
  const QRectF grip(-halfWidth * 0.65, guard.bottom(), halfWidth * 1.3,
                    half - guard.bottom() - pommelR * 1.6);
  painter.setBrush(QColor(96, 56, 30));
  painter.drawRect(grip);
  painter.setBrush(kGold);
  painter.drawEllipse(QPointF(0, grip.bottom() + pommelR * 0.8), pommelR, pommelR);
  painter.restore();
}

void DrawOrb(QPainter& painter, QPointF centre, double radius, QColor glow) {
  // The halo reaches 1.9 times the radius and fades from alpha 150 to 0, so it glows beyond the
  // orb itself.
  QRadialGradient halo(centre, radius * 1.9);
  halo.setColorAt(0.0, QColor(glow.red(), glow.green(), glow.blue(), 150));
  halo.setColorAt(1.0, QColor(glow.red(), glow.green(), glow.blue(), 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 1.9, radius * 1.9);
  // The gradient centre is shifted up and to the left, so the white highlight sits off-centre like
  // a lit sphere.
  QRadialGradient orb(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.2);
  orb.setColorAt(0.0, QColor(255, 255, 255));
  orb.setColorAt(0.35, glow.lighter(140));
  orb.setColorAt(1.0, glow.darker(200));
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(orb);
  painter.drawEllipse(centre, radius, radius);
}

// A four-pointed sparkle.
void DrawStar(QPainter& painter, QPointF centre, double outer, double inner, QColor colour) {
  QPainterPath star;
  for (int i = 0; i < 8; ++i) {
    // Steps of 45 degrees starting at the top. Even steps use the outer radius and odd steps the
    // inner one, giving four points at top, right, bottom and left.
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

void DrawBow(QPainter& painter, QPointF centre) {
  painter.save();
  painter.translate(centre);
  // The bow is drawn upright and then turned 45 degrees, so it lies diagonally in the emblem.
  painter.rotate(-45);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(245, 240, 225), 1.3));
  painter.drawLine(QPointF(-7, -19), QPointF(-7, 19));  // string
  QPainterPath limb;
  limb.moveTo(-7, -19);
  // Both ends meet the string at x = -7. The control points pull the limb out toward x = 12.
  limb.cubicTo(12, -15, 12, 15, -7, 19);
  // A wide dark stroke is drawn under a narrower gold one with the same path, which gives the gold
  // limb a 1-pixel outline.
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
  // Red fletching at the tail end of the arrow.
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
  // Scaling after the outer shield is drawn shrinks the same shape about the centre into an inner
  // field. The cross below is scaled by the same factor.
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
  // The centre of the 56-pixel emblem canvas; every symbol is laid out around it.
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
    // An unknown class draws no symbol, leaving the plain disc. Only case 5 uses the colour
    // argument.
    default:
      break;
  }
}

// Metal ring with a dark groove; the inner disc starts at radius 23.
void DrawRing(QPainter& painter, QPointF centre) {
  // The gradient spans the ring's full 54-pixel height, from light at the top to dark at the
  // bottom.
  QLinearGradient rim(0, centre.y() - 27, 0, centre.y() + 27);
  rim.setColorAt(0.0, QColor(236, 240, 246));
  rim.setColorAt(0.5, QColor(150, 158, 172));
  rim.setColorAt(1.0, QColor(70, 78, 92));
  painter.setPen(QPen(QColor(10, 12, 16), 1));
  painter.setBrush(rim);
  painter.drawEllipse(centre, 27, 27);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(16, 18, 24));
  // A dark disc of radius 24. Callers draw their own disc of radius 23 over it, leaving a 1-pixel
  // groove.
  painter.drawEllipse(centre, 24, 24);
}

// A dark bar with a lit top edge, for the header.
void DrawBar(QPainter& painter, const QRectF& rect, QColor top, QColor bottom) {
  QLinearGradient fill(0, rect.top(), 0, rect.bottom());
  fill.setColorAt(0.0, top);
  // The darker stop just below the middle leaves the upper part lighter than the lower part.
  fill.setColorAt(0.45, top.darker(130));
  fill.setColorAt(1.0, bottom);
  painter.setPen(QPen(QColor(8, 10, 14), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(rect, 3, 3);
  painter.setPen(QPen(QColor(255, 255, 255, 46), 1));
  // A faint highlight 1.5 pixels below the top edge, inset 3 pixels so it stays inside the rounded
  // corners.
  painter.drawLine(QPointF(rect.left() + 3, rect.top() + 1.5),
                   QPointF(rect.right() - 3, rect.top() + 1.5));
}

}  // namespace

QImage PlaceholderPicture(QSize cell) {
  // Sizes are held at least 1 by 1, so an empty or negative cell still gives a valid image.
  QImage image = OpaqueCanvas(std::max(1, cell.width()), std::max(1, cell.height()), Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const int side = std::min(image.width(), image.height());
  // The question mark is about 62% of the shorter side, centred.
  painter.setFont(ArtFont("DejaVu Sans", side * 0.62, true));
  painter.setPen(QColor(128, 128, 128));
  painter.drawText(image.rect(), Qt::AlignCenter, "?");
  painter.end();
  return image;
}

// A plain black square of the force-icon size.
QImage BlankForceIcon() { return OpaqueCanvas(kForceIconSize, kForceIconSize, Qt::black); }

QImage ForceIcon(int button) {
  // Numbers outside 1 to 27 give the blank icon, so the table is never read out of range.
  if (button < 1 || button > 27) return BlankForceIcon();
  const ForceIconStyle& style = kForceIcons[button - 1];
  const QColor base = QColor::fromRgb(style.colour);
  const bool firstGroup = button <= 10;
  constexpr int s = kForceIconSize;

  QImage image = OpaqueCanvas(s, s, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // The 2-pixel inset leaves room for the 1-pixel bevel and the outer pixel row and column.
  const QRectF field(2, 2, s - 4, s - 4);
  QLinearGradient ground(0, field.top(), 0, field.bottom());
  ground.setColorAt(0.0, base.lighter(135));
  ground.setColorAt(0.5, base);
  ground.setColorAt(1.0, base.darker(260));
  painter.fillRect(field, ground);
  // A soft sheen over the upper left half.
  QPainterPath sheen;
  sheen.moveTo(field.topLeft());
  sheen.lineTo(field.right(), field.top());
  // The sheen ends 8 pixels above the bottom on the left edge, so it covers slightly less than the
  // upper-left triangle.
  sheen.lineTo(field.left(), field.bottom() - 8);
  sheen.closeSubpath();
  painter.fillPath(sheen, QColor(255, 255, 255, 34));

  // Bevel in the group's metal: gold for the first group, silver for the second.
  const QColor light = firstGroup ? QColor(230, 196, 110) : QColor(206, 214, 226);
  const QColor dark = firstGroup ? QColor(96, 72, 24) : QColor(70, 78, 94);
  // Antialiasing is off so the 1-pixel bevel lines fall exactly on whole pixel rows and columns.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(light);
  // Light on the top and left and dark on the bottom and right make the icon look raised.
  painter.drawLine(1, 1, s - 2, 1);
  painter.drawLine(1, 1, 1, s - 2);
  painter.setPen(dark);
  painter.drawLine(1, s - 2, s - 2, s - 2);
  painter.drawLine(s - 2, 1, s - 2, s - 2);
  painter.setPen(QColor(0, 0, 0, 110));
  // drawRect with width s - 5 covers pixels 2 to s - 3, framing the field just inside the bevel.
  painter.drawRect(2, 2, s - 5, s - 5);
  painter.setRenderHint(QPainter::Antialiasing);

  const QString label = QString::fromLatin1(style.label);
  const QString tag = QString::fromLatin1(style.tag);
  // The label is fitted to 31 pixels, trying sizes 14 down to 8.
  const QFont labelFont = FittingFont("DejaVu Sans", true, 14, 8, {label}, s - 7);
  painter.setFont(labelFont);
  // With a tag, the label uses the upper 24 rows and the tag uses rows 22 to 34.
  const QRectF labelRect = tag.isEmpty() ? QRectF(0, 0, s, s) : QRectF(0, 2, s, s - 14);
  ShadowedText(painter, labelRect, label, Qt::white);
  if (!tag.isEmpty()) {
    painter.setFont(ArtFont("DejaVu Sans", 10, true));
    ShadowedText(painter, QRectF(0, s - 16, s, 12), tag, QColor(255, 232, 150));
  }
  painter.end();
  // The gradients and text can produce pure cyan, which would read as transparent.
  KeepOffCyan(image);
  return image;
}

QImage PointMarker(int point) {
  // A 16-pixel marker drawn on a transparent canvas and keyed at the end.
  constexpr int s = 16;
  QImage drawn = TransparentCanvas(s, s);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QRadialGradient disc(QPointF(6, 5), 10);
  disc.setColorAt(0.0, QColor(255, 90, 80));
  disc.setColorAt(0.6, QColor(214, 24, 24));
  disc.setColorAt(1.0, QColor(140, 0, 0));
  painter.setPen(QPen(QColor(90, 0, 0), 1));
  painter.setBrush(disc);
  painter.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
  // Only 1 to 9 get a digit; any other value gives a blank red disc.
  if (point >= 1 && point <= 9) {
    painter.setFont(ArtFont("DejaVu Sans", 11, true));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QString::number(point));
  }
  painter.end();
  return KeyOnCyan(drawn);
}

QImage MapButtonPicture(int map) {
  constexpr int w = 74, h = 33;
  // An unknown number gets a grey tint and no name, so the table is never read out of range.
  const bool known = map >= 1 && map <= 12;
  const QColor tint = known ? QColor::fromRgb(kMapButtons[map - 1].tint) : QColor(90, 90, 90);
  const QString name = known ? QString::fromLatin1(kMapButtons[map - 1].name) : QString();

  QImage image = OpaqueCanvas(w, h, tint.darker(340));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // Fine diagonal lattice, then a vignette that darkens the edges.
  painter.setPen(QPen(QColor(tint.red(), tint.green(), tint.blue(), 46), 1));
  // Starting at -h lets lines that begin left of the image still cross it. Each pass draws two
  // 45-degree lines, and passes are spaced 5 pixels apart.
  for (int d = -h; d < w; d += 5) {
    painter.drawLine(QPointF(d, h), QPointF(d + h, 0));
    painter.drawLine(QPointF(d, 0), QPointF(d + h, h));
  }
  // The vignette radius is 0.62 times 74, about 45.9 pixels, measured from the middle.
  QRadialGradient glow(QPointF(w / 2.0, h / 2.0), w * 0.62);
  glow.setColorAt(0.0, QColor(tint.red(), tint.green(), tint.blue(), 125));
  glow.setColorAt(1.0, QColor(0, 0, 0, 150));
  painter.fillRect(image.rect(), glow);

  // Same raised-bevel scheme as the force icons, without antialiasing.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(tint.lighter(150));
  painter.drawLine(0, 0, w - 1, 0);
  painter.drawLine(0, 0, 0, h - 1);
  painter.setPen(tint.darker(300));
  painter.drawLine(0, h - 1, w - 1, h - 1);
  painter.drawLine(w - 1, 0, w - 1, h - 1);
  painter.setRenderHint(QPainter::Antialiasing);

  constexpr double textWidth = w - 6;
  // The wrap is decided at 11 pixels. FittingFont then shrinks further only if a line still does
  // not fit.
  QStringList lines =
      WrapName(name, QFontMetricsF(ArtFont("Liberation Sans", 11, true)), textWidth);
  const QFont font =
      FittingFont("Liberation Sans", true, lines.size() == 1 ? 12 : 11, 8, lines, textWidth);
  painter.setFont(font);
  // Each line box is one pixel shorter than the font height, which packs two lines closer
  // together.
  const double lineHeight = QFontMetricsF(font).height() - 1;
  // Centres the block vertically. For example, two lines of height 13 give top = (33 - 26) / 2 =
  // 3.5.
  const double top = (h - lineHeight * lines.size()) / 2.0;
  for (int i = 0; i < lines.size(); ++i) {
    const QRectF rect(0, top + i * lineHeight, w, lineHeight);
    ShadowedText(painter, rect, lines[i], QColor(246, 236, 206), QColor(0, 0, 0, 235));
  }
  painter.end();
  KeepOffCyan(image);
  return image;
}

QImage GrayedPicture(const QImage& picture) {
  // Pictures with alpha keep it. Others become RGB32, which has the 32-bit layout the loop writes
  // into.
  QImage out = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                 : QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Key pixels are left as they are, so a greyed keyed picture keeps its transparent areas.
      if (IsCyan(line[x])) continue;
      // qGray uses a weighted average of red, green and blue, not a plain mean.
      const int grey = qGray(line[x]);
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  return out;
}

QImage ClassEmblem(int characterClass) {
  const bool known = characterClass >= 1 && characterClass <= 6;
  // An unknown class gets a neutral grey-blue disc, and DrawClassSymbol draws nothing for it.
  const QColor colour = QColor::fromRgb(known ? kClassColours[characterClass - 1] : 0x505866);
  const QPointF centre(28, 28);
  QImage drawn = TransparentCanvas(56, 56);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawRing(painter, centre);
  // The highlight is offset up and to the left with radius 32, so the disc looks lit from that
  // side.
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
  // Clipping to the disc trims swords and the halo where they would run over the ring. The gloss
  // is clipped too.
  painter.setClipPath(inside);
  DrawClassSymbol(painter, characterClass, colour);
  // Gloss over the upper half of the disc.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 30));
  painter.drawEllipse(QRectF(centre.x() - 18, centre.y() - 22, 36, 20));
  // Restoring removes the clip.
  painter.restore();
  painter.end();
  return KeyOnCyan(drawn);
}

QImage HeaderFrame() {
  // 255 by 56 pixels: the socket sits at the left and the three bars run to the right.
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
  // Each stud is centred on its bar: 0.5 + 15 / 2 = 8, 18.5 + 6 = 24.5 and 31.5 + 6 = 37.5.
  for (const double y : {8.0, 24.5, 37.5}) painter.drawEllipse(QPointF(250, y), 1.8, 1.8);
  // Empty socket: the class emblem is laid over it.
  const QPointF centre(27, 27);
  // The ring is drawn after the bars, so it covers their left ends.
  DrawRing(painter, centre);
  QRadialGradient hollow(centre, 23);
  hollow.setColorAt(0.0, QColor(40, 46, 58));
  hollow.setColorAt(1.0, QColor(12, 14, 20));
  painter.setBrush(hollow);
  painter.drawEllipse(centre, 23, 23);
  painter.end();
  return KeyOnCyan(drawn);
}

QImage SplashPicture() {
  // quiet is the height of the plain band at the bottom.
  constexpr int w = 250, h = 280, quiet = 40;
  QImage image = OpaqueCanvas(w, h, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  QRadialGradient sky(QPointF(w / 2.0, 100), 190);
  sky.setColorAt(0.0, QColor(40, 58, 92));
  sky.setColorAt(0.55, QColor(16, 22, 38));
  sky.setColorAt(1.0, QColor(4, 6, 10));
  // The sky fills only the area above the quiet band.
  painter.fillRect(QRect(0, 0, w, h - quiet), sky);

  // A faint compass rose behind the title: rings, a diamond and rays.
  const QPointF centre(w / 2.0, 104);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(120, 150, 200, 44), 1));
  for (const double r : {84.0, 72.0, 44.0}) painter.drawEllipse(centre, r, r);
  // Sixteen rays, one every 22.5 degrees. Even rays start at radius 20 and odd ones at radius 50;
  // all end at 84.
  for (int i = 0; i < 16; ++i) {
    const double angle = i * std::numbers::pi / 8;
    const double from = i % 2 == 0 ? 20 : 50;
    painter.drawLine(centre + QPointF(std::cos(angle) * from, std::sin(angle) * from),
                     centre + QPointF(std::cos(angle) * 84, std::sin(angle) * 84));
  }
  painter.setPen(QPen(QColor(200, 170, 90, 60), 1.2));
  // The diamond's corners reach 92, just outside the outer ring.
  painter.drawPolygon(QPolygonF({centre + QPointF(0, -92), centre + QPointF(92, 0),
                                 centre + QPointF(0, 92), centre + QPointF(-92, 0)}));
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 28; ++i) {  // a few fixed stars
    // Fixed arithmetic places the stars the same way every run: x from 4.5 to 244.5, y from 6.5 to
    // 226.5, and alpha from 40 to 129.
    const double x = (i * 97 % 241) + 4.5, y = (i * 61 % 221) + 6.5;
    painter.setBrush(QColor(220, 230, 255, 40 + (i * 37) % 90));
    painter.drawEllipse(QPointF(x, y), 0.8, 0.8);
  }

  const QFont title = ArtFont("DejaVu Serif", 40, true);
  // The gold gradient spans 34 pixels around the title's centre line.
  OutlinedTitle(painter, title, centre, "Velmora", GoldGradient(centre.y() - 18, centre.y() + 16),
                QColor(20, 12, 4), 3);
  painter.setFont(ArtFont("DejaVu Sans", 11, false));
  painter.setPen(QColor(176, 186, 204));
  painter.drawText(QRectF(0, 150, w, 18), Qt::AlignCenter, QString::fromUtf8("справочник игрока"));
  painter.setPen(QPen(QColor(200, 170, 90, 120), 1));
  // A divider from x = 70 to x = 180 with a star at its middle. The .5 offset keeps it on one
  // pixel row.
  painter.drawLine(QPointF(70, 174.5), QPointF(w - 70, 174.5));
  DrawStar(painter, QPointF(w / 2.0, 174.5), 5, 1.5, QColor(226, 184, 84));

  // Quiet band for the message line and the progress bar.
  painter.fillRect(QRect(0, h - quiet, w, quiet), QColor(8, 10, 14));
  painter.setPen(QColor(44, 54, 72));
  // A thin lighter line marks the top of the band.
  painter.drawLine(QPointF(0, h - quiet + 0.5), QPointF(w, h - quiet + 0.5));
  painter.end();
  KeepOffCyan(image);
  return image;
}

QImage LogoPicture() {
  constexpr int w = 131, h = 58;
  QImage drawn = TransparentCanvas(w, h);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::Antialiasing);
  // The title is fitted to 121 pixels, trying sizes 30 down to 14.
  const QFont font = FittingFont("DejaVu Serif", true, 30, 14, {"Velmora"}, w - 10);
  const QPointF centre(w / 2.0, 24);
  // The gradient runs from y = 10 to y = 38, about 14 pixels on each side of the title's centre
  // line.
  OutlinedTitle(painter, font, centre, "Velmora", GoldGradient(10, 38), QColor(20, 12, 4), 3);
  // A wide dark line is drawn under a thin gold one, giving the rule an outline.
  painter.setPen(QPen(QColor(20, 12, 4), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(14, 47), QPointF(w - 14, 47));
  painter.setPen(QPen(kGold, 1.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(14, 47), QPointF(w - 14, 47));
  DrawStar(painter, QPointF(w / 2.0, 47), 6, 2, QColor(255, 226, 130));
  painter.end();
  // Keyed, so the area around the letters reads as transparent.
  return KeyOnCyan(drawn);
}

}  // namespace velmora
