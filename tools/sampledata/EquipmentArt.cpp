/*
 * Draws sample equipment pictures into a Raster: six weapon shapes and three armour sets, coloured
 * by a grade from 1 to 10 and optionally covered in sparkles. DrawEquipment clamps the grade and
 * picks DrawArmour or DrawWeapon by kind. Both draw through Canvas, which takes positions and
 * sizes as fractions of the raster, so one drawing fits any picture size. The colour tables are
 * indexed by grade minus one, and the lighter or darker tones are derived from them with Shade.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/sampledata/SampleData.h"

namespace velmora {

namespace {

// Metal of each grade, 1 (basic) to 10 (mithril).
constexpr std::array<Rgb, 10> kMetal = {{{150, 150, 150},
                                         {112, 112, 118},
                                         {164, 142, 120},
                                         {84, 74, 104},
                                         {72, 112, 200},
                                         {200, 204, 214},
                                         {124, 104, 152},
                                         {92, 112, 132},
                                         {184, 62, 62},
                                         {214, 232, 242}}};
// Stones of the force controllers.
constexpr std::array<Rgb, 10> kGem = {{{142, 130, 110},
                                       {200, 40, 40},
                                       {240, 122, 100},
                                       {230, 200, 62},
                                       {62, 102, 222},
                                       {152, 82, 204},
                                       {64, 188, 196},
                                       {42, 62, 162},
                                       {240, 160, 42},
                                       {222, 236, 246}}};
// Cloth of the light armour sets.
constexpr std::array<Rgb, 10> kCloth = {{{120, 96, 70},
                                         {100, 80, 60},
                                         {180, 170, 200},
                                         {90, 110, 80},
                                         {60, 90, 160},
                                         {170, 170, 176},
                                         {110, 80, 140},
                                         {70, 90, 110},
                                         {170, 40, 50},
                                         {230, 236, 244}}};
constexpr Rgb kLeather{92, 56, 34};
constexpr Rgb kBrass{184, 144, 62};

// Canvas holds a reference to the raster and does not own it, so the raster must outlive it.
class Canvas {
 public:
  explicit Canvas(Raster& r) : r_(r) {}
  // Fractions round to the nearest pixel: on a 64-pixel raster, 0.5 maps to 32 and 0.04 maps to 3
  // (2.56 rounded).
  Point P(double fx, double fy) const {
    return {static_cast<int>(std::lround(fx * r_.Width())),
            static_cast<int>(std::lround(fy * r_.Height()))};
  }
  // Sizes scale by the width only and never drop below one pixel; a radius of 0.012 on a 32-pixel
  // raster (0.38) still draws 1 pixel.
  int W(double f) const { return std::max(1, static_cast<int>(std::lround(f * r_.Width()))); }
  void Poly(std::initializer_list<std::array<double, 2>> pts, Rgb c) {
    std::vector<Point> points;
    for (const auto& p : pts) points.push_back(P(p[0], p[1]));
    r_.FillPolygon(points, c);
  }
  void Rect(double x0, double y0, double x1, double y1, Rgb c) {
    const Point a = P(x0, y0);
    const Point b = P(x1, y1);
    // Width and height are taken between the two rounded corners, not rounded on their own.
    r_.FillRect(a.x, a.y, b.x - a.x, b.y - a.y, c);
  }
  void Disc(double fx, double fy, double fr, Rgb c) {
    const Point p = P(fx, fy);
    r_.FillCircle(p.x, p.y, W(fr), c);
  }
  void Oval(double fx, double fy, double frx, double fry, Rgb c) {
    const Point p = P(fx, fy);
    // The vertical radius scales by the height rather than through W, so ovals keep their
    // proportions on rasters that are not square.
    r_.FillEllipse(p.x, p.y, W(frx), std::max(1, static_cast<int>(std::lround(fry * r_.Height()))),
                   c);
  }
  void Stroke(double x0, double y0, double x1, double y1, Rgb c, int width = 1) {
    r_.Line(P(x0, y0), P(x1, y1), c, width);
  }
  Raster& raster() { return r_; }

 private:
  Raster& r_;
};

void Grip(Canvas& c, double top, double bottom, double half) {
  c.Rect(0.5 - half, top, 0.5 + half, bottom, kLeather);
  for (double y = top + 0.02; y < bottom; y += 0.03)
    c.Stroke(0.5 - half, y, 0.5 + half, y + 0.015, Shade(kLeather, 40));
}

// A straight double-edged blade from tip to base.
void StraightSword(Canvas& c, Rgb metal, double tip, double base, double half, double guard) {
  // The five-point outline has a pointed tip; the sides run straight from 0.08 below the tip down
  // to the base.
  c.Poly({{0.5, tip},
          {0.5 + half, tip + 0.08},
          {0.5 + half, base},
          {0.5 - half, base},
          {0.5 - half, tip + 0.08}},
         metal);
  // Covers the outer 40% of the left half with a shade of the metal, from the tip down to the
  // base.
  c.Poly({{0.5, tip},
          {0.5 - half, tip + 0.08},
          {0.5 - half, base},
          {0.5 - half * 0.6, base},
          {0.5 - half * 0.6, tip + 0.09}},
         Shade(metal, 45));
  // The middle groove is a quarter of the half-width wide and stops 0.03 short of the base.
  c.Stroke(0.5, tip + 0.08, 0.5, base - 0.03, Shade(metal, -45), c.W(half * 0.25));
  // The brass guard lies just below the base and is 0.05 deep; its lowest 0.015 is drawn in a
  // shade of the brass.
  c.Rect(0.5 - guard, base, 0.5 + guard, base + 0.05, kBrass);
  c.Rect(0.5 - guard, base + 0.035, 0.5 + guard, base + 0.05, Shade(kBrass, -50));
}

// A single-edged blade that bends toward the tip.
void CurvedSword(Canvas& c, Rgb metal, double tip, double base, double half, double bend) {
  std::vector<Point> edge;
  std::vector<Point> back;
  // 24 steps give 25 points on each edge.
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;  // 0 at the tip
    const double y = tip + (base - tip) * t;
    // The sideways offset shrinks quadratically from bend at the tip to 0 at the base, so the
    // curve is mostly near the tip. With bend 0.1, the midpoint is offset 0.025.
    const double x = 0.5 + bend * (1 - t) * (1 - t);
    // The width grows linearly over the sixth nearest the tip and then stays at half, which forms
    // the point; at t = 0.1 it is 0.6 of half.
    const double w = half * std::min(1.0, t * 6);
    edge.push_back(c.P(x - w, y));
    // The back lies only 0.7 of the width from the centre line, so the blade is uneven about it.
    back.push_back(c.P(x + w * 0.7, y));
  }
  std::vector<Point> blade(edge);
  // Adding the back in reverse order makes one closed outline that runs down the edge and back up
  // the back.
  blade.insert(blade.end(), back.rbegin(), back.rend());
  c.raster().FillPolygon(blade, metal);
  c.raster().Polyline(edge, Shade(metal, 60), 2);
  c.raster().Polyline(back, Shade(metal, -50), 1);
}

// Draws five fixed crosses, each a stroke 0.1 wide and one 0.07 high, with a small white dot at
// the centre.
void Sparkles(Canvas& c, Rgb glow) {
  constexpr std::array<std::array<double, 2>, 5> kAt = {
      {{0.26, 0.2}, {0.74, 0.32}, {0.3, 0.5}, {0.7, 0.58}, {0.5, 0.12}}};
  for (const auto& a : kAt) {
    c.Stroke(a[0] - 0.05, a[1], a[0] + 0.05, a[1], glow);
    c.Stroke(a[0], a[1] - 0.035, a[0], a[1] + 0.035, glow);
    c.Disc(a[0], a[1], 0.012, kWhite);
  }
}

void DrawWeapon(Canvas& c, int kind, Rgb metal, Rgb gem) {
  // Kinds 1 to 4 are blades, kind 5 is a shaft with layered discs in the stone colour, and any
  // other value is the faceted stone on a short handle. DrawEquipment passes only 1 to 6.
  switch (kind) {
    case 1:
      StraightSword(c, metal, 0.04, 0.66, 0.12, 0.32);
      Grip(c, 0.71, 0.9, 0.05);
      c.Disc(0.5, 0.93, 0.06, kBrass);
      break;
    case 2:
      CurvedSword(c, metal, 0.04, 0.68, 0.06, 0.1);
      c.Oval(0.5, 0.69, 0.15, 0.02, {62, 52, 40});
      Grip(c, 0.71, 0.96, 0.045);
      break;
    case 3:
      StraightSword(c, metal, 0.16, 0.62, 0.085, 0.2);
      c.Poly({{0.3, 0.62}, {0.22, 0.57}, {0.3, 0.66}}, kBrass);
      c.Poly({{0.7, 0.62}, {0.78, 0.57}, {0.7, 0.66}}, kBrass);
      Grip(c, 0.67, 0.84, 0.04);
      c.Disc(0.5, 0.87, 0.05, kBrass);
      break;
    case 4:
      CurvedSword(c, metal, 0.12, 0.64, 0.05, 0.08);
      c.Disc(0.5, 0.655, 0.1, {62, 52, 40});
      c.Disc(0.5, 0.655, 0.05, kBrass);
      Grip(c, 0.68, 0.9, 0.04);
      break;
    case 5:
      c.Stroke(0.5, 0.55, 0.5, 0.92, kLeather, c.W(0.08));
      c.Disc(0.5, 0.92, 0.05, metal);
      c.Disc(0.5, 0.36, 0.32, Shade(gem, 70));
      c.Disc(0.5, 0.36, 0.28, gem);
      c.Disc(0.42, 0.3, 0.1, Shade(gem, 60));
      c.Disc(0.39, 0.28, 0.035, kWhite);
      // Three metal strokes fan out from 0.58 up to the left, middle and right of the stone disc.
      for (double x : {0.28, 0.5, 0.72}) c.Stroke(0.5, 0.58, x, 0.46, metal, 3);
      break;
    default:
      c.Poly({{0.5, 0.06}, {0.72, 0.25}, {0.66, 0.62}, {0.5, 0.72}, {0.34, 0.62}, {0.28, 0.25}},
             gem);
      c.Poly({{0.5, 0.06}, {0.5, 0.36}, {0.28, 0.25}}, Shade(gem, 55));
      c.Poly({{0.5, 0.36}, {0.66, 0.62}, {0.5, 0.72}}, Shade(gem, -45));
      // Facet lines run from the inner point (0.5, 0.36) to three corners of the outline.
      for (const auto& v : {std::array<double, 2>{0.72, 0.25}, {0.34, 0.62}, {0.66, 0.62}})
        c.Stroke(0.5, 0.36, v[0], v[1], Shade(gem, -30));
      c.Rect(0.36, 0.72, 0.64, 0.77, metal);
      c.Stroke(0.5, 0.77, 0.5, 0.93, kLeather, c.W(0.07));
      break;
  }
}

void DrawArmour(Canvas& c, int kind, int grade) {
  // The grade must already lie in 1..10 here; DrawEquipment clamps it before calling.
  const Rgb metal = kMetal[grade - 1];
  // Kind 7 is all metal with brass trim; kinds 8 and 9 use the grade's cloth with its metal as
  // trim.
  const Rgb main = kind == 7 ? metal : kCloth[grade - 1];
  const Rgb trim = kind == 7 ? kBrass : metal;
  // Suit, with a robe below it for the martial sets.
  if (kind == 9) c.Poly({{0.32, 0.56}, {0.68, 0.56}, {0.76, 0.76}, {0.24, 0.76}}, Shade(main, -20));
  c.Poly({{0.26, 0.3}, {0.74, 0.3}, {0.68, 0.62}, {0.32, 0.62}}, main);
  c.Stroke(0.5, 0.32, 0.5, 0.58, Shade(main, -40), 2);
  c.Rect(0.31, 0.57, 0.69, 0.61, Shade(trim, -30));
  // The all-metal set gets larger shoulder pads.
  const double pad = kind == 7 ? 0.1 : 0.07;
  c.Disc(0.25, 0.32, pad, Shade(main, 25));
  c.Disc(0.75, 0.32, pad, Shade(main, 25));
  // Helm or hood.
  c.Disc(0.5, 0.16, 0.13, kind == 9 ? Shade(main, -10) : metal);
  if (kind == 7) c.Rect(0.4, 0.15, 0.6, 0.17, {30, 30, 36});
  if (kind == 8) c.Rect(0.38, 0.2, 0.62, 0.23, trim);
  // A face disc inside the hood of kind 9.
  if (kind == 9) c.Disc(0.5, 0.18, 0.07, {228, 196, 160});
  // Gloves and boots.
  c.Oval(0.13, 0.56, 0.07, 0.045, kind == 7 ? metal : kLeather);
  c.Oval(0.87, 0.56, 0.07, 0.045, kind == 7 ? metal : kLeather);
  // Only the all-metal set has metal boots, in a shade of the metal; the others have leather
  // boots.
  const Rgb boot = kind == 7 ? Shade(metal, -20) : kLeather;
  c.Rect(0.33, 0.78, 0.46, 0.92, boot);
  c.Rect(0.54, 0.78, 0.67, 0.92, boot);
  c.Rect(0.28, 0.9, 0.46, 0.94, Shade(boot, -30));
  c.Rect(0.54, 0.9, 0.72, 0.94, Shade(boot, -30));
  c.Rect(0.33, 0.78, 0.46, 0.8, trim);
  c.Rect(0.54, 0.78, 0.67, 0.8, trim);
}

}  // namespace

void DrawEquipment(Raster& r, int kind, int grade, bool enhanced) {
  Canvas c(r);
  // Out-of-range grades become 1 or 10, so the ten-entry colour tables are never indexed outside
  // their bounds.
  grade = std::clamp(grade, 1, 10);
  if (kind >= 7 && kind <= 9) {
    DrawArmour(c, kind, grade);
  } else {
    // Any kind outside 7..9 is clamped to 1..6, so 0 and negative kinds draw kind 1, and 6 or more
    // draw the stone.
    DrawWeapon(c, std::clamp(kind, 1, 6), kMetal[grade - 1], kGem[grade - 1]);
  }
  // The sparkles come last so that they lie over the item.
  if (enhanced) Sparkles(c, {255, 236, 120});
}

}  // namespace velmora
