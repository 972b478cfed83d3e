#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora {

// Largest bitmap file read and largest side accepted; anything above is refused as
// unreadable before its pixels are looked at (a full map is 768 KiB).
inline constexpr std::size_t kMaxBitmapBytes = 64u << 20;
inline constexpr int kMaxBitmapSide = 8192;

// Decodes a Windows bitmap held in memory; a null image when the bytes are not a bitmap
// the decoder understands, are cut short, or declare a size above the limits. Uncompressed
// 1-, 4-, 8-, 24- and 32-bit pictures are decoded here in one pass; other forms go to Qt.
QImage DecodeBitmap(std::span<const std::uint8_t> bytes);

// Reads a Windows bitmap file (a regular file of at most kMaxBitmapBytes); a null image
// when it cannot be read or decoded.
QImage ReadBitmap(const QString& file);

}  // namespace velmora
