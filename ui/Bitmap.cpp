#include "ui/Bitmap.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

namespace velmora {

namespace {

std::uint32_t Little(const QByteArray& bytes, int offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0, kBitFields = 3;

}  // namespace

bool BitmapIsComplete(const QByteArray& bytes) {
  if (bytes.size() < kFileHeaderSize + 4 || !bytes.startsWith("BM")) return false;
  const std::uint32_t pixelOffset = Little(bytes, 10, 4);
  const std::uint32_t headerSize = Little(bytes, 14, 4);
  std::int64_t width = 0, height = 0;
  std::uint32_t bitCount = 0, compression = kRgb;
  if (headerSize == kCoreHeaderSize && bytes.size() >= kFileHeaderSize + 12) {
    width = Little(bytes, 18, 2);
    height = Little(bytes, 20, 2);
    bitCount = Little(bytes, 24, 2);
  } else if (headerSize >= kInfoHeaderSize && bytes.size() >= kFileHeaderSize + 40) {
    width = static_cast<std::int32_t>(Little(bytes, 18, 4));
    height = static_cast<std::int32_t>(Little(bytes, 22, 4));
    bitCount = Little(bytes, 28, 2);
    compression = Little(bytes, 30, 4);
  } else {
    return false;
  }
  if (compression != kRgb && compression != kBitFields) return true;
  const std::int64_t rowSize = (std::abs(width) * bitCount + 31) / 32 * 4;
  return static_cast<std::int64_t>(pixelOffset) + rowSize * std::abs(height) <= bytes.size();
}

QImage ReadBitmap(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return QImage();
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError || !BitmapIsComplete(bytes)) return QImage();
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, "BMP");
  reader.setDecideFormatFromContent(false);
  return reader.read();
}

}  // namespace velmora
