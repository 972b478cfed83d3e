#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
};

// The colour that the program's picture lists treat as transparent.
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// Adds delta to every channel, clamped to 0..255.
Rgb Shade(Rgb c, int delta);

// A small 24-bit drawing surface; everything outside it is clipped.
class Raster {
 public:
  Raster(int width, int height, Rgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb Get(int x, int y) const;
  void Set(int x, int y, Rgb c);

  void FillRect(int x, int y, int w, int h, Rgb c);
  void FillEllipse(int cx, int cy, int rx, int ry, Rgb c);
  void FillCircle(int cx, int cy, int r, Rgb c) { FillEllipse(cx, cy, r, r, c); }
  // A line drawn with a round brush of the given width.
  void Line(Point a, Point b, Rgb c, int width = 1);
  void Polyline(std::span<const Point> points, Rgb c, int width = 1);
  // Fills the pixels whose centres lie inside the polygon (even-odd rule).
  void FillPolygon(std::span<const Point> points, Rgb c);
  // Text in the built-in 5x7 font (upper-case letters, digits, "+-.?"), each dot scale x scale.
  void Text(int x, int y, std::string_view text, Rgb c, int scale = 1);
  static int TextWidth(std::string_view text, int scale = 1);
  static int TextHeight(int scale = 1) { return 7 * scale; }

  // An uncompressed 24-bit Windows bitmap, rows bottom-up, each padded to 4 bytes.
  std::vector<std::uint8_t> ToBmp() const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace velmora
