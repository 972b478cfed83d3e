#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

// A colour as (red, green, blue), 0 to 255 each.
struct Colour {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

// Which picture list an operation draws from.
enum class PictureSource : std::uint8_t { Force, Equipment, Mob, Skill, CharClas, Point, Map };

// Text (UTF-8) with its top-left corner at X, Y in the surface's font.
struct DrawText {
  int X = 0, Y = 0;
  std::string Text;
  velmora::Colour Colour;
  friend bool operator==(const DrawText&, const DrawText&) = default;
};

// Entry Index of a picture list, drawn with its transparency, top-left at X, Y.
struct DrawPicture {
  int X = 0, Y = 0;
  PictureSource Source = PictureSource::Equipment;
  int Index = 0;
  friend bool operator==(const DrawPicture&, const DrawPicture&) = default;
};

// A filled rectangle.
struct FillRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  velmora::Colour Colour;
  friend bool operator==(const FillRect&, const FillRect&) = default;
};

using DrawOp = std::variant<DrawText, DrawPicture, FillRect>;

// What a surface should show, in drawing order; the page executes it on a painter.
using DrawList = std::vector<DrawOp>;

}  // namespace velmora
