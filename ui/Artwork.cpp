/*
 * Paints the program's generated pictures with QPainter: the placeholder, force-upgrade icons,
 * numbered point markers, map buttons, greyed copies, the splash and the logo. Each picture starts
 * on an opaque or transparent canvas from ArtworkCanvas. Most finish with KeepOffCyan on opaque
 * pictures, or KeyOnCyan on pictures drawn on a transparent canvas, because cyan is the colour
 * picture lists treat as transparent. GrayedPicture leaves cyan pixels as they are for the same
 * reason. Text goes through ArtFont, FittingFont and ShadowedText.
 */
#include "ui/Artwork.h"

#include <QCoreApplication>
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

#include "ui/ArtworkCanvas.h"

namespace velmora {

using namespace artwork;

namespace {

// ---- Force-upgrade icons ----

struct ForceIconStyle {
  // The large centred text of the icon.
  const char* label;
  const char* tag;  // small second line, empty when the label says it all
  // The base colour: the icon's vertical gradient is lightened at the top and darkened at the
  // bottom from it.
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

// BlankForceIcon and ForceIcon share this side, so blank and drawn icons are the same size.
constexpr int kForceIconSize = 38;

// ---- Map buttons ----

struct MapButtonStyle {
  const char* name;
  // One colour drives the ground, lattice, glow and bevel of the button.
  QRgb tint;
};

// Indexed by map number - 1. Map numbers outside 1..12 get a grey button with no name.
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
  // A name that fits is returned as one line.
  if (metrics.horizontalAdvance(name) <= width) return {name};
  QStringList best{name};
  double bestWidth = 1e9;
  // Every space is tried as the split point, keeping the split whose wider half is narrowest. The
  // strict < keeps the earlier of equal splits. A name with no space comes back whole even if too
  // wide, and the font fitting shrinks it later.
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

}  // namespace

QImage PlaceholderPicture(QSize cell) {
  // The max with 1 keeps an empty or negative cell from producing a null image. The "?" is sized
  // from the shorter side.
  QImage image = OpaqueCanvas(std::max(1, cell.width()), std::max(1, cell.height()), Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const int side = std::min(image.width(), image.height());
  painter.setFont(ArtFont("DejaVu Sans", side * 0.62, true));
  painter.setPen(QColor(128, 128, 128));
  painter.drawText(image.rect(), Qt::AlignCenter, "?");
  painter.end();
  return image;
}

QImage BlankForceIcon() { return OpaqueCanvas(kForceIconSize, kForceIconSize, Qt::black); }

QImage ForceIcon(int button) {
  // Buttons outside 1..27 get the plain black icon rather than indexing past the table.
  if (button < 1 || button > 27) return BlankForceIcon();
  const ForceIconStyle& style = kForceIcons[button - 1];
  const QColor base = QColor::fromRgb(style.colour);
  const bool firstGroup = button <= 10;
  constexpr int s = kForceIconSize;

  QImage image = OpaqueCanvas(s, s, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // The field is inset 2 pixels, leaving room for the bevel lines drawn at 1 and s - 2.
  const QRectF field(2, 2, s - 4, s - 4);
  QLinearGradient ground(0, field.top(), 0, field.bottom());
  ground.setColorAt(0.0, base.lighter(135));
  ground.setColorAt(0.5, base);
  ground.setColorAt(1.0, base.darker(260));
  painter.fillRect(field, ground);
  // A soft sheen over the upper left half.
  QPainterPath sheen;
  // A triangle from the top-left to the top-right corner, closing at the left edge 8 pixels above
  // the bottom.
  sheen.moveTo(field.topLeft());
  sheen.lineTo(field.right(), field.top());
  sheen.lineTo(field.left(), field.bottom() - 8);
  sheen.closeSubpath();
  painter.fillPath(sheen, QColor(255, 255, 255, 34));

  // Bevel in the group's metal: gold for the first group, silver for the second.
  const QColor light = firstGroup ? QColor(230, 196, 110) : QColor(206, 214, 226);
  const QColor dark = firstGroup ? QColor(96, 72, 24) : QColor(70, 78, 94);
  // Antialiasing is off so the one-pixel bevel lines land on whole pixels instead of smearing
  // across two.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(light);
  painter.drawLine(1, 1, s - 2, 1);
  painter.drawLine(1, 1, 1, s - 2);
  painter.setPen(dark);
  painter.drawLine(1, s - 2, s - 2, s - 2);
  painter.drawLine(s - 2, 1, s - 2, s - 2);
  painter.setPen(QColor(0, 0, 0, 110));
  painter.drawRect(2, 2, s - 5, s - 5);
  painter.setRenderHint(QPainter::Antialiasing);

  const QString label = QString::fromLatin1(style.label);
  const QString tag = QString::fromLatin1(style.tag);
  const QFont labelFont = FittingFont("DejaVu Sans", true, 14, 8, {label}, s - 7);
  painter.setFont(labelFont);
  // With a tag, the label is moved up into a shorter rect, leaving the bottom strip for the tag
  // drawn at s - 16.
  const QRectF labelRect = tag.isEmpty() ? QRectF(0, 0, s, s) : QRectF(0, 2, s, s - 14);
  ShadowedText(painter, labelRect, label, Qt::white);
  if (!tag.isEmpty()) {
    painter.setFont(ArtFont("DejaVu Sans", 10, true));
    ShadowedText(painter, QRectF(0, s - 16, s, 12), tag, QColor(255, 232, 150));
  }
  painter.end();
  KeepOffCyan(image);
  return image;
}

QImage PointMarker(int point) {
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
  // Only single digits get a number. Other values give a plain disc, since the disc is 16 pixels
  // across.
  if (point >= 1 && point <= 9) {
    painter.setFont(ArtFont("DejaVu Sans", 11, true));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QString::number(point));
  }
  painter.end();
  // The marker is drawn on a transparent canvas and then converted for the cyan-keyed picture
  // lists.
  return KeyOnCyan(drawn);
}

QImage MapButtonPicture(int map) {
  constexpr int w = 74, h = 33;
  const bool known = map >= 1 && map <= 12;
  const QColor tint = known ? QColor::fromRgb(kMapButtons[map - 1].tint) : QColor(90, 90, 90);
  const QString name = known ? QString::fromLatin1(kMapButtons[map - 1].name) : QString();

  // The ground is the tint darkened, so unknown maps get a dark grey button.
  QImage image = OpaqueCanvas(w, h, tint.darker(340));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // Fine diagonal lattice, then a vignette that darkens the edges.
  painter.setPen(QPen(QColor(tint.red(), tint.green(), tint.blue(), 46), 1));
  // Starting d at -h makes lines that begin left of the image still cross it. Both diagonals are
  // drawn every 5 pixels.
  for (int d = -h; d < w; d += 5) {
    painter.drawLine(QPointF(d, h), QPointF(d + h, 0));
    painter.drawLine(QPointF(d, 0), QPointF(d + h, h));
  }
  // The glow reaches 0.62·w from the centre: tinted there, darkening towards the corners.
  QRadialGradient glow(QPointF(w / 2.0, h / 2.0), w * 0.62);
  glow.setColorAt(0.0, QColor(tint.red(), tint.green(), tint.blue(), 125));
  glow.setColorAt(1.0, QColor(0, 0, 0, 150));
  painter.fillRect(image.rect(), glow);

  // The bevel lines are drawn without antialiasing so they stay crisp.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(tint.lighter(150));
  painter.drawLine(0, 0, w - 1, 0);
  painter.drawLine(0, 0, 0, h - 1);
  painter.setPen(tint.darker(300));
  painter.drawLine(0, h - 1, w - 1, h - 1);
  painter.drawLine(w - 1, 0, w - 1, h - 1);
  painter.setRenderHint(QPainter::Antialiasing);

  constexpr double textWidth = w - 6;
  // The wrap is measured at 11 points even though a single line may then be fitted starting from
  // 12.
  QStringList lines =
      WrapName(name, QFontMetricsF(ArtFont("Liberation Sans", 11, true)), textWidth);
  const QFont font =
      FittingFont("Liberation Sans", true, lines.size() == 1 ? 12 : 11, 8, lines, textWidth);
  painter.setFont(font);
  // Lines are packed one pixel tighter than the font height and the block is centred vertically.
  // For example, two lines of height 12 would start at (33 − 24) / 2 = 4.5.
  const double lineHeight = QFontMetricsF(font).height() - 1;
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
  // Alpha is kept when the source has it, so transparency survives the greying.
  QImage out = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                 : QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Cyan pixels are skipped so they remain the transparency key instead of turning grey.
      if (IsCyan(line[x])) continue;
      const int grey = qGray(line[x]);
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  return out;
}

QImage SplashPicture() {
  // quiet is the plain bottom band, 40 pixels high, where the sky gradient is not painted.
  constexpr int w = 250, h = 280, quiet = 40;
  QImage image = OpaqueCanvas(w, h, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  QRadialGradient sky(QPointF(w / 2.0, 100), 190);
  sky.setColorAt(0.0, QColor(40, 58, 92));
  sky.setColorAt(0.55, QColor(16, 22, 38));
  sky.setColorAt(1.0, QColor(4, 6, 10));
  painter.fillRect(QRect(0, 0, w, h - quiet), sky);

  // A faint compass rose behind the title: rings, a diamond and rays.
  const QPointF centre(w / 2.0, 104);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(120, 150, 200, 44), 1));
  for (const double r : {84.0, 72.0, 44.0}) painter.drawEllipse(centre, r, r);
  // Sixteen rays, one every 22.5°. Even rays start 20 pixels from the centre and odd ones 50, so
  // they alternate long and short.
  for (int i = 0; i < 16; ++i) {
    const double angle = i * std::numbers::pi / 8;
    const double from = i % 2 == 0 ? 20 : 50;
    painter.drawLine(centre + QPointF(std::cos(angle) * from, std::sin(angle) * from),
                     centre + QPointF(std::cos(angle) * 84, std::sin(angle) * 84));
  }
  painter.setPen(QPen(QColor(200, 170, 90, 60), 1.2));
  painter.drawPolygon(QPolygonF({centre + QPointF(0, -92), centre + QPointF(92, 0),
                                 centre + QPointF(0, 92), centre + QPointF(-92, 0)}));
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 28; ++i) {  // a few fixed stars
    // The positions come from fixed modular arithmetic, so the stars are the same on every run. x
    // stays in 4.5..244.5, y in 6.5..226.5, and alpha in 40..129.
    const double x = (i * 97 % 241) + 4.5, y = (i * 61 % 221) + 6.5;
    painter.setBrush(QColor(220, 230, 255, 40 + (i * 37) % 90));
    painter.drawEllipse(QPointF(x, y), 0.8, 0.8);
  }

  const QFont title = ArtFont("DejaVu Serif", 40, true);
  OutlinedTitle(painter, title, centre, "Velmora", GoldGradient(centre.y() - 18, centre.y() + 16),
                QColor(20, 12, 4), 3);
  painter.setFont(ArtFont("DejaVu Sans", 11, false));
  painter.setPen(QColor(176, 186, 204));
  painter.drawText(QRectF(0, 150, w, 18), Qt::AlignCenter,
                   QCoreApplication::translate("velmora::Artwork", "справочник игрока"));
  painter.setPen(QPen(QColor(200, 170, 90, 120), 1));
  // The half-pixel y puts the one-pixel rule on a row centre so it renders crisp.
  painter.drawLine(QPointF(70, 174.5), QPointF(w - 70, 174.5));
  DrawStar(painter, QPointF(w / 2.0, 174.5), 5, 1.5, QColor(226, 184, 84));

  // Quiet band for the message line and the progress bar.
  painter.fillRect(QRect(0, h - quiet, w, quiet), QColor(8, 10, 14));
  painter.setPen(QColor(44, 54, 72));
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
  const QFont font = FittingFont("DejaVu Serif", true, 30, 14, {"Velmora"}, w - 10);
  const QPointF centre(w / 2.0, 24);
  OutlinedTitle(painter, font, centre, "Velmora", GoldGradient(10, 38), QColor(20, 12, 4), 3);
  // A dark 3-pixel stroke with a 1.2-pixel gold stroke on top gives the rule a dark outline.
  painter.setPen(QPen(QColor(20, 12, 4), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(14, 47), QPointF(w - 14, 47));
  painter.setPen(QPen(kGold, 1.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(14, 47), QPointF(w - 14, 47));
  DrawStar(painter, QPointF(w / 2.0, 47), 6, 2, QColor(255, 226, 130));
  painter.end();
  return KeyOnCyan(drawn);
}

}  // namespace velmora
