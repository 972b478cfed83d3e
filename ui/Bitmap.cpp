#include "ui/Bitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <array>
#include <filesystem>

#include "gamedb/FileRead.h"

namespace velmora {

namespace {

std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[offset + i];
  return value;
}

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0, kBitFields = 3;

struct Header {
  std::int64_t width = 0, height = 0;  // height as declared: negative means top-down
  std::uint32_t bitCount = 0, compression = kRgb, pixelOffset = 0, headerSize = 0;
  std::uint32_t coloursUsed = 0;
};

// The header, or false when the bytes do not hold one within the limits.
bool ReadHeader(std::span<const std::uint8_t> bytes, Header& header) {
  if (bytes.size() < kFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  header.pixelOffset = Little(bytes, 10, 4);
  header.headerSize = Little(bytes, 14, 4);
  if (header.headerSize == kCoreHeaderSize && bytes.size() >= kFileHeaderSize + 12) {
    header.width = Little(bytes, 18, 2);
    header.height = Little(bytes, 20, 2);
    header.bitCount = Little(bytes, 24, 2);
  } else if (header.headerSize >= kInfoHeaderSize && header.headerSize <= 1024 &&
             bytes.size() >= kFileHeaderSize + 40) {
    header.width = static_cast<std::int32_t>(Little(bytes, 18, 4));
    header.height = static_cast<std::int32_t>(Little(bytes, 22, 4));
    header.bitCount = Little(bytes, 28, 2);
    header.compression = Little(bytes, 30, 4);
    header.coloursUsed = Little(bytes, 46, 4);
  } else {
    return false;
  }
  // Sides are checked before any size is computed from them, so no product can overflow.
  const std::int64_t height = header.height < 0 ? -header.height : header.height;
  return header.width > 0 && header.width <= kMaxBitmapSide && height > 0 &&
         height <= kMaxBitmapSide;
}

std::int64_t RowSize(const Header& header) {
  return (header.width * header.bitCount + 31) / 32 * 4;
}

// True when every pixel row the header promises lies inside the bytes.
bool RowsPresent(std::span<const std::uint8_t> bytes, const Header& header) {
  const std::int64_t height = header.height < 0 ? -header.height : header.height;
  return header.pixelOffset <= bytes.size() &&
         RowSize(header) * height <= static_cast<std::int64_t>(bytes.size() - header.pixelOffset);
}

// Uncompressed rows of 1, 4, 8, 24 or 32 bits straight into RGB32.
QImage DecodeUncompressed(std::span<const std::uint8_t> bytes, const Header& header) {
  const int width = static_cast<int>(header.width);
  const bool topDown = header.height < 0;
  const int height = static_cast<int>(topDown ? -header.height : header.height);
  const std::int64_t rowSize = RowSize(header);
  if (!RowsPresent(bytes, header)) return QImage();

  std::array<QRgb, 256> palette{};
  if (header.bitCount <= 8) {
    const std::size_t entrySize = header.headerSize == kCoreHeaderSize ? 3 : 4;
    const std::size_t maxColours = std::size_t{1} << header.bitCount;
    std::size_t colours = header.coloursUsed == 0 ? maxColours : header.coloursUsed;
    if (colours > maxColours) colours = maxColours;
    const std::size_t start = kFileHeaderSize + header.headerSize;
    if (start > bytes.size()) return QImage();
    colours = std::min(colours, (bytes.size() - start) / entrySize);
    for (std::size_t i = 0; i < colours; ++i) {
      const std::uint8_t* entry = bytes.data() + start + i * entrySize;
      palette[i] = qRgb(entry[2], entry[1], entry[0]);
    }
  }

  QImage picture(width, height, QImage::Format_RGB32);
  if (picture.isNull()) return QImage();
  // Used for palette pictures only; a 32-bit shift would be undefined.
  const int shift = 8 - static_cast<int>(header.bitCount);
  const unsigned mask = header.bitCount <= 8 ? (1u << header.bitCount) - 1 : 0;
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* in = bytes.data() + header.pixelOffset + rowSize * row;
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(topDown ? row : height - 1 - row));
    switch (header.bitCount) {
      case 24:
        for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
        break;
      case 32:
        for (int x = 0; x < width; ++x, in += 4) out[x] = qRgb(in[2], in[1], in[0]);
        break;
      default:  // 1, 4 or 8 bits per pixel, leftmost pixel in the high bits
        for (int x = 0; x < width; ++x) {
          const int bit = x * static_cast<int>(header.bitCount);
          out[x] = palette[(in[bit / 8] >> (shift - bit % 8)) & mask];
        }
    }
  }
  return picture;
}

}  // namespace

QImage DecodeBitmap(std::span<const std::uint8_t> bytes) {
  Header header;
  if (!ReadHeader(bytes, header)) return QImage();
  const std::uint32_t bits = header.bitCount;
  if (header.compression == kRgb &&
      (bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32))
    return DecodeUncompressed(bytes, header);
  // 16-bit and bit-field pictures go to Qt once the rows are known to be there.
  if ((header.compression == kRgb || header.compression == kBitFields) &&
      !RowsPresent(bytes, header))
    return QImage();
  QByteArray copy(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&copy);
  QImageReader reader(&buffer, "BMP");
  reader.setDecideFormatFromContent(false);
  const QImage picture = reader.read();
  return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

QImage ReadBitmap(const QString& file) {
  const auto bytes = ReadDataFile(std::filesystem::path(file.toStdU16String()), kMaxBitmapBytes);
  return bytes ? DecodeBitmap(*bytes) : QImage();
}

}  // namespace velmora
