/*
 * Paints the eight sample map pictures and writes each as a BMP under Maps. DrawMap lays down a
 * ground of two-octave value noise, blended between a style's two colours with per-pixel grain. It
 * then hands the raster and an Lcg to the style's feature painter, blacks out everything outside
 * the diamond, darkens a thin rim inside it, prints the centred label and moves pure kCyan to a
 * neighbouring colour. Every random choice comes from the seed that WriteMaps derives with
 * HashText from the style name, so each map comes out the same on every run. Adding or removing
 * one rng call in a painter shifts every later choice on that map.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/sampledata/Diamond.h"
#include "tools/sampledata/Random.h"
#include "tools/sampledata/SampleData.h"

namespace velmora {

namespace {

// Smoothstep maps 0 and 1 to themselves with zero slope at both ends, so the noise shows no
// creases at cell borders; for t = 0.25 it gives 0.0625 * 2.5 = 0.15625.
double Smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise in 0..1 over a lattice of `cell` pixels.
double Noise(int x, int y, int cell, std::uint32_t seed) {
  // Integer division picks the lattice cell, so callers must pass non-negative pixels and a
  // non-zero cell; for x = 45 and cell 20, gx is 2 and the fraction 5 / 20 = 0.25 smooths to
  // 0.15625.
  const int gx = x / cell;
  const int gy = y / cell;
  const double fx = Smooth(static_cast<double>(x % cell) / cell);
  const double fy = Smooth(static_cast<double>(y % cell) / cell);
  // Each corner hash divided by 2^32 lies in [0, 1), and blending the four corners bilinearly
  // keeps the result in that range.
  const auto at = [&](int i, int j) { return HashCell(gx + i, gy + j, seed) / 4294967296.0; };
  const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
  const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
  return top + (bottom - top) * fy;
}

// Picks quest coordinates in lo..hi on both axes and converts them to a pixel; the braced list
// evaluates its two Range calls left to right, so x is drawn first.
Point Spot(Lcg& rng, int lo = 20, int hi = 235) {
  return QuestToPixel(
      {static_cast<double>(rng.Range(lo, hi)), static_cast<double>(rng.Range(lo, hi))});
}

Point Offset(Point p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// A crooked line of `steps` segments that wanders from p.
void Crack(Raster& r, Lcg& rng, Point p, int steps, int length, Rgb c, int width) {
  // The heading starts anywhere on the circle, and each segment turns it by at most ±0.7 radians,
  // so the line bends without doubling back sharply; every segment is `length` pixels long and
  // starts where the last one ended.
  double angle = rng.Unit() * 6.2832;
  for (int i = 0; i < steps; ++i) {
    angle += (rng.Unit() - 0.5) * 1.4;
    const Point q{p.x + static_cast<int>(std::lround(std::cos(angle) * length)),
                  p.y + static_cast<int>(std::lround(std::sin(angle) * length))};
    r.Line(p, q, c, width);
    p = q;
  }
}

// Draws a shadow disc offset by (2, 2), then the crown, then a highlight of half the radius pulled
// a third of the size toward the upper left.
void Tree(Raster& r, Point p, int size, Rgb dark, Rgb light) {
  r.FillCircle(p.x + 2, p.y + 2, size, Shade(dark, -15));
  r.FillCircle(p.x, p.y, size, dark);
  r.FillCircle(p.x - size / 3, p.y - size / 3, size / 2, light);
}

// Draws five two-tone ellipses, each with a smaller, lighter one toward its upper left, then
// sixteen wandering cracks and twelve flat drifts. Last come seven splatters, each five to nine
// small circles around a darker centre dot.
void DrawIce(Raster& r, Lcg& rng) {
  for (int i = 0; i < 5; ++i) {
    const Point p = Spot(rng, 40, 215);
    const int rx = rng.Range(20, 45);
    const int ry = rng.Range(12, 24);
    r.FillEllipse(p.x, p.y, rx, ry, {160, 196, 228});
    r.FillEllipse(p.x - rx / 4, p.y - ry / 4, rx / 2, ry / 3, {192, 222, 242});
  }
  for (int i = 0; i < 16; ++i)
    Crack(r, rng, Spot(rng), rng.Range(5, 9), rng.Range(8, 16), {96, 126, 168}, 1);
  for (int i = 0; i < 12; ++i) {
    const Point p = Spot(rng);
    r.FillEllipse(p.x, p.y, rng.Range(8, 18), rng.Range(3, 6), {246, 249, 253});
  }
  for (int i = 0; i < 7; ++i) {
    const Point p = Spot(rng, 30, 225);
    for (int k = rng.Range(5, 9); k > 0; --k)
      r.FillCircle(p.x + rng.Range(-9, 9), p.y + rng.Range(-6, 6), rng.Range(2, 5), {150, 24, 34});
    r.FillCircle(p.x, p.y, 2, {105, 12, 22});
  }
}

void DrawDesert(Raster& r, Lcg& rng) {
  // Dune k sits around y = 40 + 32k, from 40 for k = 0 to 488 for k = 14, and two sines move it by
  // up to ±15 pixels; points every 6 pixels span the full width, including x = kMapSize.
  for (int k = 0; k < 15; ++k) {
    std::vector<Point> dune;
    const double phase = rng.Unit() * 6.2832;
    for (int x = 0; x <= kMapSize; x += 6)
      dune.push_back(
          {x, 40 + k * 32 +
                  static_cast<int>(10 * std::sin(x / 37.0 + phase) + 5 * std::sin(x / 13.0 + k))});
    r.Polyline(dune, {184, 144, 86}, 3);
    // Shifting the same curve up 3 pixels and drawing it thin lays a highlight along the top of
    // each thick dune line.
    for (Point& p : dune) p.y -= 3;
    r.Polyline(dune, {240, 216, 162}, 1);
  }
  for (int i = 0; i < 12; ++i) {
    const Point p = Spot(rng);
    const int size = rng.Range(4, 9);
    r.FillEllipse(p.x, p.y, size + 2, size, {140, 112, 84});
    r.FillEllipse(p.x - 1, p.y - 2, size, size / 2, {172, 142, 108});
  }
  // Each of the two oases is an outer ellipse with a smaller inner one and five small trees
  // scattered within ±26 by ±20 pixels of the centre.
  for (int i = 0; i < 2; ++i) {
    const Point p = Spot(rng, 50, 200);
    r.FillEllipse(p.x, p.y, 26, 18, {78, 142, 62});
    r.FillEllipse(p.x, p.y, 16, 10, {58, 118, 186});
    for (int k = 0; k < 5; ++k)
      Tree(r, Offset(p, rng.Range(-26, 26), rng.Range(-20, 20)), 4, {46, 110, 40}, {80, 150, 60});
  }
  // Each cactus is a 12-pixel trunk with a short arm on either side and a thin line joining the
  // arms' lower ends across the trunk.
  for (int i = 0; i < 10; ++i) {
    const Point p = Spot(rng);
    r.Line(p, Offset(p, 0, -12), {60, 120, 50}, 3);
    r.Line(Offset(p, -5, -8), Offset(p, -5, -4), {60, 120, 50}, 2);
    r.Line(Offset(p, 5, -10), Offset(p, 5, -6), {60, 120, 50}, 2);
    r.Line(Offset(p, -5, -4), Offset(p, 5, -6), {60, 120, 50}, 1);
  }
}

void DrawForest(Raster& r, Lcg& rng) {
  // The paths are painted first so the trees painted later cover them; each path joins four random
  // spots.
  for (int i = 0; i < 3; ++i) {
    std::vector<Point> path{Spot(rng), Spot(rng), Spot(rng), Spot(rng)};
    r.Polyline(path, {122, 96, 60}, 6);
  }
  for (int i = 0; i < 5; ++i) {
    const Point p = Spot(rng, 30, 225);
    r.FillEllipse(p.x, p.y, rng.Range(16, 30), rng.Range(10, 18), {62, 86, 58});
    r.FillEllipse(p.x + 3, p.y + 2, 8, 5, {76, 102, 72});
  }
  // The 8..247 range lets trees reach nearer the edge than Spot's default; the final diamond mask
  // in DrawMap trims whatever spills over.
  for (int i = 0; i < 170; ++i)
    Tree(r, Spot(rng, 8, 247), rng.Range(5, 10), {26, 72, 28}, {48, 108, 42});
  for (int i = 0; i < 30; ++i) {
    const Point p = Spot(rng);
    r.FillCircle(p.x, p.y, 1, {206, 64, 122});
  }
}

void DrawHarbour(Raster& r, Lcg& rng) {
  for (int y = 0; y < kMapSize; ++y)
    for (int x = 0; x < kMapSize; ++x) {
      // shore is the quest x coordinate moved by up to ±7 along y, so the coast lies between quest
      // x 150 and 167. Above 160 is water shaded by noise with its own fixed seed, the same on
      // every seed, and 150..160 is a beach band. For q.y = 0 the sine is 0, so the water starts
      // at q.x > 160.
      const QuestPoint q = PixelToQuest(x, y);
      const double shore = q.x + 7 * std::sin(q.y / 17.0);
      if (shore > 160) {
        r.Set(x, y, Mix({28, 78, 148}, {46, 106, 176}, Noise(x, y, 20, 77)));
      } else if (shore > 150) {
        r.Set(x, y, {212, 196, 150});
      }
    }
  // The wave dashes start at quest x 175 or more, beyond the largest shoreline value of 167, so
  // they always land on water.
  for (int i = 0; i < 60; ++i) {
    const QuestPoint q{static_cast<double>(rng.Range(175, 250)),
                       static_cast<double>(rng.Range(5, 250))};
    const Point p = QuestToPixel(q);
    r.Line(p, Offset(p, 6, -1), {120, 170, 222});
  }
  // Pier i sits at quest y 30 + 45i plus 0..15, from 30..45 for the first to 210..225 for the
  // fifth. It runs from quest x 148 on the beach out to 188 in the water, and the narrower second
  // line gives it a lighter deck.
  for (int i = 0; i < 5; ++i) {
    const double v = 30 + i * 45 + rng.Range(0, 15);
    r.Line(QuestToPixel({148, v}), QuestToPixel({188, v}), {96, 66, 38}, 8);
    r.Line(QuestToPixel({148, v}), QuestToPixel({188, v}), {128, 90, 54}, 4);
  }
  // The four boats sit at fixed quest y 30, 85, 140 and 195, each a trapezoid hull, a 22-pixel
  // mast and a triangular sail right of the mast.
  for (int i = 0; i < 4; ++i) {
    const Point p = QuestToPixel({static_cast<double>(rng.Range(200, 235)), 30.0 + i * 55});
    const std::array<Point, 4> hull{Offset(p, -16, 0), Offset(p, 16, 0), Offset(p, 11, 7),
                                    Offset(p, -11, 7)};
    r.FillPolygon(hull, {102, 62, 30});
    r.Line(p, Offset(p, 0, -22), {70, 50, 30}, 2);
    const std::array<Point, 3> sail{Offset(p, 2, -21), Offset(p, 2, -3), Offset(p, 14, -4)};
    r.FillPolygon(sail, {240, 238, 226});
  }
  // Houses stay at quest x 60..140, on the land side of the beach; the top 4 rows of each 10-pixel
  // block are painted over as a roof.
  for (int i = 0; i < 36; ++i) {
    const Point p = QuestToPixel(
        {static_cast<double>(rng.Range(60, 140)), static_cast<double>(rng.Range(20, 235))});
    const int w = rng.Range(10, 16);
    r.FillRect(p.x, p.y, w, 10, {192, 182, 160});
    r.FillRect(p.x, p.y, w, 4, {172, 52, 40});
  }
  const Point tower = QuestToPixel({156, 245});
  r.FillCircle(tower.x, tower.y, 7, {240, 240, 240});
  r.FillCircle(tower.x, tower.y, 3, {210, 40, 40});
}

void DrawFortress(Raster& r, Lcg& rng) {
  // The corners are listed in order around the yard, so consecutive entries form the sides and
  // (side + 1) % 4 wraps the last side back to the first corner.
  const std::array<Point, 4> yard{QuestToPixel({70, 70}), QuestToPixel({185, 70}),
                                  QuestToPixel({185, 185}), QuestToPixel({70, 185})};
  r.FillPolygon(yard, {142, 136, 124});
  // Paving lines run every 10 quest units from 80 to 180 in both directions.
  for (int k = 80; k < 185; k += 10) {
    r.Line(QuestToPixel({70, static_cast<double>(k)}), QuestToPixel({185, static_cast<double>(k)}),
           {124, 118, 108});
    r.Line(QuestToPixel({static_cast<double>(k), 70}), QuestToPixel({static_cast<double>(k), 185}),
           {124, 118, 108});
  }
  for (int side = 0; side < 4; ++side) {
    const Point a = yard[side];
    const Point b = yard[(side + 1) % 4];
    // On each side one of the eight segments is left out and replaced by six small rubble circles
    // scattered ±4 pixels around its midpoint.
    const int broken = rng.Range(0, 7);
    for (int s = 0; s < 8; ++s) {
      // Integer interpolation splits the side into eighths: on a side 80 pixels wide in x, s = 3
      // runs from a.x + 30 to a.x + 40, and s = 7 ends exactly at b.
      const Point p{a.x + (b.x - a.x) * s / 8, a.y + (b.y - a.y) * s / 8};
      const Point q{a.x + (b.x - a.x) * (s + 1) / 8, a.y + (b.y - a.y) * (s + 1) / 8};
      if (s == broken) {
        for (int k = 0; k < 6; ++k)
          r.FillCircle(p.x + rng.Range(-4, 4) + (q.x - p.x) / 2,
                       p.y + rng.Range(-4, 4) + (q.y - p.y) / 2, 2, {104, 100, 104});
        continue;
      }
      r.Line(p, q, {86, 84, 90}, 10);
      r.Line(p, q, {112, 110, 116}, 4);
    }
  }
  // The corner towers come after the walls so they cover the wall ends.
  for (const Point& c : yard) {
    r.FillCircle(c.x, c.y, 17, {84, 82, 88});
    r.FillCircle(c.x, c.y, 11, {116, 114, 120});
    r.FillCircle(c.x, c.y, 5, {60, 58, 62});
  }
  for (int i = 0; i < 14; ++i) {
    const Point p = Spot(rng);
    // A crater is skipped only when InsideDiamond holds and it falls within quest 65..190 on both
    // axes, the yard plus 5 units, so at most fourteen get drawn.
    if (InsideDiamond(p.x, p.y, 0) && PixelToQuest(p.x, p.y).x > 65 &&
        PixelToQuest(p.x, p.y).x < 190 && PixelToQuest(p.x, p.y).y > 65 &&
        PixelToQuest(p.x, p.y).y < 190)
      continue;
    r.FillCircle(p.x, p.y, 9, {92, 86, 74});
    r.FillCircle(p.x + 1, p.y + 1, 6, {64, 60, 52});
  }
  // Ten small blocks, each with a short diagonal line, are kept inside quest 85..170, well within
  // the walls.
  for (int i = 0; i < 10; ++i) {
    const Point p = QuestToPixel(
        {static_cast<double>(rng.Range(85, 170)), static_cast<double>(rng.Range(85, 170))});
    r.FillRect(p.x - 5, p.y - 3, 10, 6, {70, 72, 80});
    r.Line(p, Offset(p, 9, -5), {50, 52, 58}, 2);
  }
}

void DrawGraveyard(Raster& r, Lcg& rng) {
  for (int i = 0; i < 8; ++i) {
    const Point p = Spot(rng);
    r.FillEllipse(p.x, p.y, rng.Range(30, 60), rng.Range(12, 22), {88, 80, 98});
  }
  // The nine rows sit at quest y 30, 54, …, 222, and odd rows shift by 6 so the stones stagger; u
  // steps by 13 while below 230, so row 0 has 16 slots, from 30 to 225.
  for (int row = 0; row < 9; ++row) {
    const double v = 30 + row * 24;
    for (double u = 30 + (row % 2) * 6; u < 230; u += 13) {
      // Two of the ten values skip a slot, leaving about four stones in five.
      if (rng.Range(0, 9) < 2) continue;
      const Point p = QuestToPixel({u, v});
      // A dark rectangle offset down and right sits behind the stone and its rounded top as a
      // shadow.
      r.FillRect(p.x - 2, p.y - 1, 8, 11, {40, 34, 44});
      r.FillRect(p.x - 3, p.y - 3, 7, 10, {152, 150, 158});
      r.FillCircle(p.x, p.y - 3, 3, {152, 150, 158});
      // One stone in three gets a cross.
      if (rng.Range(0, 2) == 0) {
        r.Line(Offset(p, 0, -4), Offset(p, 0, 3), {96, 94, 102});
        r.Line(Offset(p, -2, -2), Offset(p, 2, -2), {96, 94, 102});
      }
    }
  }
  // Each of the nine bare trees is a 20-pixel trunk with four branches whose tips wander up to ±10
  // pixels sideways.
  for (int i = 0; i < 9; ++i) {
    const Point p = Spot(rng);
    r.Line(p, Offset(p, 0, -20), {46, 36, 32}, 3);
    for (int k = 0; k < 4; ++k)
      r.Line(Offset(p, 0, -8 - k * 3), Offset(p, rng.Range(-10, 10), -14 - k * 4), {46, 36, 32});
  }
  const Point crypt = QuestToPixel({200, 200});
  r.FillRect(crypt.x - 18, crypt.y - 12, 36, 24, {82, 80, 92});
  r.FillRect(crypt.x - 5, crypt.y, 10, 12, {20, 16, 22});
}

void DrawRuins(Raster& r, Lcg& rng) {
  for (int i = 0; i < 14; ++i) {
    const Point p = Spot(rng);
    r.FillEllipse(p.x, p.y, rng.Range(10, 24), rng.Range(6, 12), {128, 138, 80});
  }
  for (int i = 0; i < 4; ++i) {
    // u, v and size keep each floor within quest 30..225; tile lines every 8 units stop short of
    // the far edge, so a floor of size 30 gets lines at 8, 16 and 24.
    const int u = rng.Range(30, 170);
    const int v = rng.Range(30, 170);
    const int size = rng.Range(30, 55);
    const std::array<Point, 4> floor{
        QuestToPixel({static_cast<double>(u), static_cast<double>(v)}),
        QuestToPixel({static_cast<double>(u + size), static_cast<double>(v)}),
        QuestToPixel({static_cast<double>(u + size), static_cast<double>(v + size)}),
        QuestToPixel({static_cast<double>(u), static_cast<double>(v + size)})};
    r.FillPolygon(floor, {196, 182, 148});
    for (int k = 8; k < size; k += 8) {
      r.Line(QuestToPixel({static_cast<double>(u + k), static_cast<double>(v)}),
             QuestToPixel({static_cast<double>(u + k), static_cast<double>(v + size)}),
             {168, 152, 118});
      r.Line(QuestToPixel({static_cast<double>(u), static_cast<double>(v + k)}),
             QuestToPixel({static_cast<double>(u + size), static_cast<double>(v + k)}),
             {168, 152, 118});
    }
  }
  for (int i = 0; i < 22; ++i) {
    const Point p = Spot(rng);
    const Point q = Offset(p, rng.Range(-30, 30), rng.Range(-20, 20));
    // The shadow copy, offset by (2, 3), is drawn before the wall so the wall sits on top of it.
    r.Line(Offset(p, 2, 3), Offset(q, 2, 3), {104, 90, 66}, 5);
    r.Line(p, q, {152, 132, 100}, 5);
  }
  // Each colonnade is five columns stepping 12 pixels right and 3 down; one in four is broken,
  // drawn with radius 3 over its full-size shadow.
  for (int i = 0; i < 6; ++i) {
    const Point start = Spot(rng, 30, 200);
    for (int k = 0; k < 5; ++k) {
      const Point p = Offset(start, k * 12, k * 3);
      const bool broken = rng.Range(0, 3) == 0;
      r.FillCircle(p.x + 2, p.y + 3, 5, {110, 96, 70});
      r.FillCircle(p.x, p.y, broken ? 3 : 5, {206, 192, 156});
    }
  }
  const Point ring = QuestToPixel({180, 90});
  for (int k = 0; k < 3; ++k) {
    std::vector<Point> arc;
    // 41 points in steps of 0.157 radians cover 0 to 6.28 and close the ellipse; each of the three
    // rings is 6 pixels wider and 4 taller than the last.
    for (int a = 0; a <= 40; ++a)
      arc.push_back({ring.x + static_cast<int>(std::lround((30 + k * 6) * std::cos(a * 0.157))),
                     ring.y + static_cast<int>(std::lround((18 + k * 4) * std::sin(a * 0.157)))});
    r.Polyline(arc, {140, 122, 92}, 3);
  }
}

void DrawLake(Raster& r, Lcg& rng) {
  const Point centre = QuestToPixel({128, 128});
  const double phase = rng.Unit() * 6.2832;
  // Builds a 72-point outline whose radius 92 + 18 sin(3t + phase) + 9 sin(5t) ranges over 65..119
  // before scaling and is stretched 1.1 in x and 0.9 in y; the random phase turns the three lobes
  // differently for each seed.
  const auto shoreline = [&](double scale) {
    std::vector<Point> outline;
    for (int a = 0; a < 72; ++a) {
      const double t = a * 6.2832 / 72;
      const double radius = (92 + 18 * std::sin(3 * t + phase) + 9 * std::sin(5 * t)) * scale;
      outline.push_back({centre.x + static_cast<int>(std::lround(radius * std::cos(t) * 1.1)),
                         centre.y + static_cast<int>(std::lround(radius * std::sin(t) * 0.9))});
    }
    return outline;
  };
  // The fills go largest first: a sand ring at 1.12, water at 1.0 and a deeper centre at 0.6, each
  // smaller one covering the middle of the one before.
  r.FillPolygon(shoreline(1.12), {204, 192, 142});
  r.FillPolygon(shoreline(1.0), {52, 112, 172});
  r.FillPolygon(shoreline(0.6), {38, 88, 150});
  r.FillCircle(centre.x + 30, centre.y - 10, 12, {204, 192, 142});
  r.FillCircle(centre.x + 30, centre.y - 10, 9, {84, 146, 66});
  Tree(r, Offset(centre, 30, -12), 4, {30, 90, 34}, {60, 130, 50});
  // Reeds stand on an outline just outside the water, at about a third of its 72 points, each a
  // 6-pixel stroke leaning at most one pixel.
  for (const Point& p : shoreline(1.06))
    if (rng.Range(0, 2) == 0) r.Line(p, Offset(p, rng.Range(-1, 1), -6), {84, 118, 56});
  for (int i = 0; i < 70; ++i) {
    const Point p = Spot(rng, 6, 249);
    // Undoing the 1.1 and 0.9 stretch makes the shoreline round; its largest radius is 119 * 1.12
    // ≈ 133, so skipping points within 135 keeps trees off the sand, and of the 70 tries only
    // those outside are drawn.
    const double dx = (p.x - centre.x) / 1.1;
    const double dy = (p.y - centre.y) / 0.9;
    if (dx * dx + dy * dy < 135 * 135) continue;
    Tree(r, p, rng.Range(4, 8), {36, 96, 38}, {66, 136, 56});
  }
  // Outline points 10..20 lie between 50 and 100 degrees around the centre, and the pier runs a
  // quarter of the way from that point toward the centre.
  const Point pier = shoreline(1.0)[rng.Range(10, 20)];
  r.Line(pier, Offset(pier, -(pier.x - centre.x) / 4, -(pier.y - centre.y) / 4), {120, 86, 52}, 5);
}

// name sets the file name and the seed, label is printed on the map, low and high are the ends of
// the ground blend, cell is the lattice size of the coarse noise octave, and features paints the
// details of that style.
struct MapStyle {
  const char* name;
  const char* label;
  Rgb low;
  Rgb high;
  int cell;
  void (*features)(Raster&, Lcg&);
};

// WriteMaps writes the files in this order.
constexpr std::array<MapStyle, 8> kMaps = {{
    {"BloodyIce", "BLOODY ICE", {198, 218, 234}, {236, 244, 250}, 28, DrawIce},
    {"DesertScream", "DESERT SCREAM", {206, 172, 104}, {228, 198, 132}, 40, DrawDesert},
    {"GreenDespair", "GREEN DESPAIR", {44, 98, 38}, {72, 132, 56}, 24, DrawForest},
    {"PortLux", "PORT LUX", {150, 150, 118}, {178, 170, 136}, 26, DrawHarbour},
    {"FortRuina", "FORT RUINA", {112, 104, 90}, {140, 128, 108}, 30, DrawFortress},
    {"UndeadGround", "UNDEAD GROUND", {52, 44, 58}, {76, 66, 80}, 22, DrawGraveyard},
    {"ForgottenRuin", "FORGOTTEN RUIN", {160, 142, 104}, {186, 168, 126}, 34, DrawRuins},
    {"Lakeside", "LAKESIDE", {82, 142, 64}, {108, 168, 80}, 26, DrawLake},
}};

Raster DrawMap(const MapStyle& style, std::uint32_t seed) {
  Raster r(kMapSize, kMapSize, kBlack);
  for (int y = 0; y < kMapSize; ++y)
    for (int x = 0; x < kMapSize; ++x) {
      // The weights sum to 1, so n stays in [0, 1). The second octave uses a third of the cell,
      // for example 28 becomes 9, with seed + 1, to add finer detail.
      const double n =
          0.65 * Noise(x, y, style.cell, seed) + 0.35 * Noise(x, y, style.cell / 3, seed + 1);
      // grain runs from -4 to 4 (% 9 gives 0..8, minus 4), with seed + 2 so it does not follow
      // either octave.
      const int grain = static_cast<int>(HashCell(x, y, seed + 2) % 9) - 4;
      r.Set(x, y, Shade(Mix(style.low, style.high, n), grain));
    }
  // The feature painter's rng starts from the same seed as the ground.
  Lcg rng(seed);
  style.features(r, rng);
  // Features may spill over the edge; everything outside the diamond is black, its rim darker.
  for (int y = 0; y < kMapSize; ++y)
    for (int x = 0; x < kMapSize; ++x) {
      if (!InsideDiamond(x, y)) {
        r.Set(x, y, kBlack);
      } else if (!InsideDiamond(x, y, 2)) {
        r.Set(x, y, Shade(r.Get(x, y), -70));
      }
    }
  // Centres the label. The dark copy 2 pixels down and right is drawn first so the light text
  // lands on top of it.
  const int labelX = (kMapSize - Raster::TextWidth(style.label, 2)) / 2;
  r.Text(labelX + 2, 402, style.label, {20, 20, 20}, 2);
  r.Text(labelX, 400, style.label, {250, 240, 210}, 2);
  // Pure cyan would be transparent in the program's picture lists; maps are opaque.
  for (int y = 0; y < kMapSize; ++y)
    for (int x = 0; x < kMapSize; ++x)
      if (r.Get(x, y) == kCyan) r.Set(x, y, {0, 254, 255});
  return r;
}

}  // namespace

// Creates the Maps folder, then writes the maps in kMaps order and returns the first failure;
// files already written stay in place.
WriteResult WriteMaps(const OutputFolder& out) {
  if (auto made = out.MakeFolder("Maps"); !made) return made;
  for (const MapStyle& style : kMaps) {
    const Raster map = DrawMap(style, HashText(style.name));
    if (auto written = out.Write(std::filesystem::path("Maps") / (std::string(style.name) + ".bmp"),
                                 map.ToBmp());
        !written)
      return written;
  }
  return {};
}

}  // namespace velmora
