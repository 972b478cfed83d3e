#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <system_error>
#include <vector>

#include "ui/PictureList.h"

namespace velmora {

// Largest bitmap file read and largest side accepted; anything above is refused as
// unreadable before its pixels are looked at (a full map is 768 KiB).
inline constexpr std::size_t kMaxBitmapBytes = 64u << 20;
inline constexpr int kMaxBitmapSide = 8192;

// Decodes a Windows bitmap held in memory; a null image when the bytes are not a bitmap
// the decoder understands, are cut short, or declare a size above the limits. Uncompressed
// 1-, 4-, 8-, 16-, 24- and 32-bit pictures, with channel masks or without, are decoded here in
// one pass, each channel scaled to the full 0..255 (16 bits without masks are 5-5-5); a mask
// that is empty, overlaps another or is not one run of bits makes the picture unreadable.
// Palette indices beyond the palette are black. Run-length forms go to Qt.
QImage DecodeBitmap(std::span<const std::uint8_t> bytes);

// Where a decoded picture lands in a picture-list cell: centred (a smaller picture gets black
// margins, a larger one is cropped around its centre, the odd pixel to the right or bottom),
// or with its top-left corner at the cell's.
enum class CellPlacement { Centred, TopLeft };

// Decodes a bitmap straight into a picture-list cell in one pass (24-bit rows are plain copies),
// noting whether any pixel is the transparent colour, so that nothing is decoded twice or
// converted afterwards. Returns the picture's own size, or an empty size, leaving the cell
// undefined, when the bytes cannot be decoded.
QSize DecodeBitmapInto(std::span<const std::uint8_t> bytes, PictureCell& cell,
                       CellPlacement placement);

// Reads a Windows bitmap file (a regular file of at most kMaxBitmapBytes); a null image
// when it cannot be read or decoded.
QImage ReadBitmap(const QString& file);
// Why a bitmap file gave no picture: the file could not be read (the system's reason), or its
// bytes are not a bitmap the decoder takes.
struct BitmapError {
  enum class Kind { Read, Decode };
  Kind What = Kind::Decode;
  std::error_code Reason;  // for Read
};

// Reads into a picture-list cell through `buffer`, kept by the caller for the next file;
// gives the picture's own size. After an error the cell is undefined.
std::expected<QSize, BitmapError> ReadBitmapInto(const QString& file, PictureCell& cell,
                                                 CellPlacement placement,
                                                 std::vector<std::uint8_t>& buffer);

}  // namespace velmora
