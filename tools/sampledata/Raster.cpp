/*
 * Keeps a width×height grid of Rgb pixels in row-major order, draws shapes and text into it, and
 * serialises it as a 24-bit BMP. Every drawing method writes through Set, which drops pixels
 * outside the grid, so callers may draw partly or wholly off the surface. Get returns kBlack
 * outside the grid. Text looks characters up in a built-in 5x7 font through FindGlyph. Mix and
 * Shade are free colour helpers whose results are clamped to 0..255.
 */
#include "tools/sampledata/Raster.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

// One character of the built-in font: seven rows of five bits each, row 0 drawn at the top.
struct Glyph {
  char c;
  std::array<std::uint8_t, 7> rows;  // bit 4 is the leftmost column
};

// FindGlyph scans this linearly and only upper-case letters are stored. The fallback entry is
// fetched by a fixed index, so inserting entries before it changes which glyph unknown characters
// get.
constexpr std::array<Glyph, 41> kFont = {{
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
}};

const Glyph& FindGlyph(char c) {
  // The cast to unsigned char keeps toupper defined for negative chars. 'a' finds the 'A' entry,
  // and a character with no entry, such as '!', falls through to the fallback.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kFont)
    if (g.c == upper) return g;
  return kFont[39];  // '?'
}

// Saturates instead of wrapping: 300 gives 255 and -5 gives 0.
std::uint8_t Clamp(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// Writes the low `bytes` bytes of v, least significant first, as BMP headers need. For example, v
// = 54 with 4 bytes appends 0x36, 0, 0, 0.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

// t is clamped, so Mix never extrapolates past either colour. Each channel is x + (y - x)·t
// rounded to nearest: 0 and 255 at t = 0.5 give 127.5, which rounds to 128.
Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const auto mix = [t](int x, int y) {
    return Clamp(static_cast<int>(std::lround(x + (y - x) * t)));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// The uint8_t channels are promoted to int before delta is added, so 250 + 10 clamps to 255
// instead of wrapping to 4.
Rgb Shade(Rgb c, int delta) { return {Clamp(c.r + delta), Clamp(c.g + delta), Clamp(c.b + delta)}; }

Raster::Raster(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

// Indexing is y·width + x. Reads outside the grid return kBlack rather than failing.
Rgb Raster::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// This silent drop is the clipping that every shape method relies on.
void Raster::Set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Raster::FillRect(int x, int y, int w, int h, Rgb c) {
  // Both loops are bounded to the grid first, so a huge or off-screen rectangle costs nothing
  // outside it. w or h of 0 or less draws nothing. x = -3 with w = 5 fills only columns 0 and 1.
  for (int yy = std::max(y, 0); yy < std::min(y + h, height_); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + w, width_); ++xx) Set(xx, yy, c);
}

void Raster::FillEllipse(int cx, int cy, int rx, int ry, Rgb c) {
  // A zero or negative radius degrades to the single centre pixel.
  if (rx <= 0 || ry <= 0) {
    Set(cx, cy, c);
    return;
  }
  for (int dy = -ry; dy <= ry; ++dy) {
    // Row dy gets half-width round(rx·√(1 − dy²/ry²)). For rx = ry = 2 the rows are 1, 5, 5, 5 and
    // 1 pixels wide, because dy = ±1 gives 2·0.866 + 0.5, which floors to 2.
    const double t = 1.0 - static_cast<double>(dy * dy) / (static_cast<double>(ry) * ry);
    const int half = static_cast<int>(std::floor(rx * std::sqrt(std::max(t, 0.0)) + 0.5));
    for (int dx = -half; dx <= half; ++dx) Set(cx + dx, cy + dy, c);
  }
}

// Integer Bresenham walk for all octants. dy is kept negative, so err = dx + dy balances the two
// axes. Each visited point gets one pixel, or a disc of radius width / 2, so widths 2 and 3 both
// give radius 1.
void Raster::Line(Point a, Point b, Rgb c, int width) {
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  for (int x = a.x, y = a.y;;) {
    if (width <= 1) {
      Set(x, y, c);
    } else {
      FillCircle(x, y, width / 2, c);
    }
    // The test comes after drawing, so both endpoints are drawn. When a equals b, exactly one
    // pixel or disc is drawn.
    if (x == b.x && y == b.y) break;
    // e2 chooses the move: x steps when e2 ≥ dy, y steps when e2 ≤ dx, and both step on a
    // diagonal.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Raster::Polyline(std::span<const Point> points, Rgb c, int width) {
  // Fewer than two points draw nothing. Shared vertices are drawn by both adjacent segments.
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], c, width);
}

void Raster::FillPolygon(std::span<const Point> points, Rgb c) {
  // Fewer than three points cannot enclose area, so nothing is drawn.
  if (points.size() < 3) return;
  int top = points[0].y;
  int bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
    // Vertices have integer y and scanlines are sampled at y + 0.5, so no vertex ever lies exactly
    // on a scanline. This removes the double-counting case at vertices.
    const double yc = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& p = points[i];
      const Point& q = points[(i + 1) % points.size()];
      // Only edges that straddle the scanline count. Horizontal edges are always skipped, which
      // also keeps the division on the next line away from zero.
      if ((p.y <= yc) == (q.y <= yc)) continue;
      crossings.push_back(p.x + (yc - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings taken in pairs give the even-odd inside spans.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A pixel is filled when its centre x + 0.5 lies in [c0, c1). Crossings 2.3 and 5.7 give
      // from = ceil(1.8) = 2 and to = ceil(5.2) = 6, filling columns 2 to 5.
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
      for (int x = from; x < to; ++x) Set(x, y, c);
    }
  }
}

// Each set font bit becomes a scale×scale square. Characters without a glyph draw the fallback
// glyph.
void Raster::Text(int x, int y, std::string_view text, Rgb c, int scale) {
  for (char ch : text) {
    const Glyph& g = FindGlyph(ch);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g.rows[row] & (0x10 >> col))
          FillRect(x + col * scale, y + row * scale, scale, scale, c);
    // The advance is five glyph columns plus one blank column, all multiplied by scale.
    x += 6 * scale;
  }
}

int Raster::TextWidth(std::string_view text, int scale) {
  // Drops the blank column after the last character. "AB" at scale 2 is 2·12 − 2 = 22 pixels,
  // matching what Text covers.
  return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

std::vector<std::uint8_t> Raster::ToBmp() const {
  // Each row is rounded up to a multiple of 4 bytes. Width 5 needs 15 bytes, and (15 + 3) & ~3
  // gives 16.
  const std::uint32_t stride = (static_cast<std::uint32_t>(width_) * 3 + 3) & ~3u;
  const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height_);
  std::vector<std::uint8_t> out;
  // 54 is the 14-byte file header plus the 40-byte info header.
  out.reserve(54 + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, 54 + imageSize, 4);
  PutLe(out, 0, 4);   // reserved
  PutLe(out, 54, 4);  // offset of the pixels
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, static_cast<std::uint32_t>(width_), 4);
  // A positive height marks bottom-up row order, which is why the pixel loop below starts at the
  // last row.
  PutLe(out, static_cast<std::uint32_t>(height_), 4);
  PutLe(out, 1, 2);   // planes
  PutLe(out, 24, 2);  // bits per pixel
  PutLe(out, 0, 4);   // no compression
  PutLe(out, imageSize, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  // Colours-used and important-colours are both 0, as a 24-bit image has no palette.
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Rgb c = Get(x, y);
      // BMP stores each pixel as blue, green, red.
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    // Zero bytes pad the row from width·3 up to stride.
    for (std::uint32_t pad = static_cast<std::uint32_t>(width_) * 3; pad < stride; ++pad)
      out.push_back(0);
  }
  return out;
}

}  // namespace velmora
