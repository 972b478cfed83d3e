#include "ui/Bitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>

#include "platform/FileRead.h"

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
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
// Channel masks sit right after the 40-byte part of the header, in it or following it.
constexpr std::size_t kMasksOffset = kFileHeaderSize + kInfoHeaderSize;
// Channels up to this many bits are scaled through a table.
constexpr int kTableBits = 12;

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

// One colour channel of a 16- or 32-bit pixel: its bits, scaled to 0..255 by v * 255 / max,
// rounded, so a full channel of any width is 255.
class Channel {
 public:
  // False for a mask that is empty or not one run of bits.
  bool Set(std::uint32_t mask) {
    if (mask == 0) return false;
    mask_ = mask;
    shift_ = std::countr_zero(mask);
    max_ = mask >> shift_;
    if ((max_ & (max_ + 1)) != 0) return false;
    levels_.clear();
    if (static_cast<int>(std::bit_width(max_)) <= kTableBits)
      for (std::uint32_t v = 0; v <= max_; ++v) levels_.push_back(Scale(v));
    return true;
  }
  int Level(std::uint32_t pixel) const {
    const std::uint32_t v = (pixel & mask_) >> shift_;
    return levels_.empty() ? Scale(v) : levels_[v];
  }

 private:
  std::uint8_t Scale(std::uint32_t v) const {
    return static_cast<std::uint8_t>((std::uint64_t{v} * 255 + max_ / 2) / max_);
  }

  std::uint32_t mask_ = 0, max_ = 1;
  int shift_ = 0;
  std::vector<std::uint8_t> levels_;
};

// Gives the rows of a bitmap one by one, top row first, as RGB32 pixels. Uncompressed 1-,
// 4-, 8-, 16-, 24- and 32-bit rows, channel masks included, are decoded here as they are
// asked for; other forms are decoded whole by Qt first.
class RowDecoder {
 public:
  bool Open(std::span<const std::uint8_t> bytes);
  int Width() const { return width_; }
  int Height() const { return height_; }
  const QRgb* Row(int y);
  // The row's bytes as stored when they are 24-bit blue-green-red, else null.
  const std::uint8_t* BgrRow(int y) const;

 private:
  bool OpenWithQt(std::span<const std::uint8_t> bytes);
  void ReadPalette(std::span<const std::uint8_t> bytes);
  bool ReadMasks(std::span<const std::uint8_t> bytes);

  std::span<const std::uint8_t> bytes_;
  Header header_;
  int width_ = 0, height_ = 0;
  std::int64_t rowSize_ = 0;
  std::array<QRgb, 256> palette_{};
  std::array<Channel, 3> channels_;  // red, green, blue; used when `masked_`
  bool masked_ = false;
  std::vector<QRgb> line_;
  QImage decoded_;  // only for the forms Qt decodes
};

bool RowDecoder::Open(std::span<const std::uint8_t> bytes) {
  if (!ReadHeader(bytes, header_)) return false;
  const std::uint32_t bits = header_.bitCount;
  const bool withMasks =
      (header_.compression == kBitFields || header_.compression == kAlphaBitFields) &&
      (bits == 16 || bits == 32);
  const bool ours =
      withMasks || (header_.compression == kRgb && (bits == 1 || bits == 4 || bits == 8 ||
                                                    bits == 16 || bits == 24 || bits == 32));
  // Uncompressed rows must all be there before anything is decoded.
  if ((header_.compression == kRgb || header_.compression == kBitFields ||
       header_.compression == kAlphaBitFields) &&
      !RowsPresent(bytes, header_))
    return false;
  if (!ours) return OpenWithQt(bytes);
  bytes_ = bytes;
  width_ = static_cast<int>(header_.width);
  height_ = static_cast<int>(header_.height < 0 ? -header_.height : header_.height);
  rowSize_ = RowSize(header_);
  // Indices beyond the palette read as opaque black.
  palette_.fill(qRgb(0, 0, 0));
  if (bits <= 8) ReadPalette(bytes);
  if (withMasks && !ReadMasks(bytes)) return false;
  if (bits == 16 && !withMasks) {  // five bits each, the top bit unused
    masked_ = true;
    channels_[0].Set(0x7C00);
    channels_[1].Set(0x03E0);
    channels_[2].Set(0x001F);
  }
  line_.resize(static_cast<std::size_t>(width_));
  return true;
}

bool RowDecoder::OpenWithQt(std::span<const std::uint8_t> bytes) {
  QByteArray copy(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&copy);
  QImageReader reader(&buffer, "BMP");
  reader.setDecideFormatFromContent(false);
  // Run-length pictures may skip pixels, which Qt then leaves as whatever its buffer held:
  // it decodes into an image of the right size and format when given one, so give it one
  // cleared to palette entry 0.
  const bool runLength = (header_.compression == kRle8 && header_.bitCount == 8) ||
                         (header_.compression == kRle4 && header_.bitCount == 4);
  if (runLength) {
    decoded_ = QImage(static_cast<int>(header_.width),
                      static_cast<int>(header_.height < 0 ? -header_.height : header_.height),
                      QImage::Format_Indexed8);
    if (decoded_.isNull()) return false;
    decoded_.fill(0);
  }
  if (!reader.read(&decoded_) || decoded_.isNull()) return false;
  decoded_ = decoded_.convertToFormat(QImage::Format_RGB32);
  width_ = decoded_.width();
  height_ = decoded_.height();
  return true;
}

void RowDecoder::ReadPalette(std::span<const std::uint8_t> bytes) {
  const std::size_t entrySize = header_.headerSize == kCoreHeaderSize ? 3 : 4;
  const std::size_t maxColours = std::size_t{1} << header_.bitCount;
  std::size_t colours = header_.coloursUsed == 0 ? maxColours : header_.coloursUsed;
  if (colours > maxColours) colours = maxColours;
  const std::size_t start = kFileHeaderSize + header_.headerSize;
  if (start > bytes.size()) return;  // missing entries stay black
  colours = std::min(colours, (bytes.size() - start) / entrySize);
  for (std::size_t i = 0; i < colours; ++i) {
    const std::uint8_t* entry = bytes.data() + start + i * entrySize;
    palette_[i] = qRgb(entry[2], entry[1], entry[0]);
  }
}

// The red, green and blue masks; false when one is empty, not one run of bits, outside the
// pixel or overlapping another. An alpha mask is ignored: pictures are opaque.
bool RowDecoder::ReadMasks(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kMasksOffset + 12) return false;
  const std::uint32_t pixelBits =
      header_.bitCount == 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << header_.bitCount) - 1;
  std::uint32_t taken = 0;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const std::uint32_t mask = Little(bytes, kMasksOffset + 4 * i, 4);
    if ((mask & ~pixelBits) != 0 || (mask & taken) != 0 || !channels_[i].Set(mask)) return false;
    taken |= mask;
  }
  masked_ = true;
  return true;
}

const std::uint8_t* RowDecoder::BgrRow(int y) const {
  if (!decoded_.isNull() || header_.bitCount != 24) return nullptr;
  const int stored = header_.height < 0 ? y : height_ - 1 - y;  // bottom-up unless negative
  return bytes_.data() + header_.pixelOffset + rowSize_ * stored;
}

const QRgb* RowDecoder::Row(int y) {
  if (!decoded_.isNull()) return reinterpret_cast<const QRgb*>(decoded_.constScanLine(y));
  const int stored = header_.height < 0 ? y : height_ - 1 - y;  // bottom-up unless negative
  const std::uint8_t* in = bytes_.data() + header_.pixelOffset + rowSize_ * stored;
  QRgb* out = line_.data();
  if (masked_) {
    const auto& [red, green, blue] = channels_;
    const bool wide = header_.bitCount == 32;
    for (int x = 0; x < width_; ++x, in += wide ? 4 : 2) {
      std::uint32_t pixel = in[0] | (std::uint32_t{in[1]} << 8);
      if (wide) pixel |= (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[3]} << 24);
      out[x] = qRgb(red.Level(pixel), green.Level(pixel), blue.Level(pixel));
    }
    return out;
  }
  switch (header_.bitCount) {
    case 24:
      for (int x = 0; x < width_; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
      break;
    case 32:
      for (int x = 0; x < width_; ++x, in += 4) out[x] = qRgb(in[2], in[1], in[0]);
      break;
    default: {  // 1, 4 or 8 bits per pixel, leftmost pixel in the high bits
      const int bits = static_cast<int>(header_.bitCount);
      const unsigned mask = (1u << bits) - 1;
      for (int x = 0; x < width_; ++x) {
        const int bit = x * bits;
        out[x] = palette_[(in[bit / 8] >> (8 - bits - bit % 8)) & mask];
      }
    }
  }
  return out;
}

}  // namespace

QImage DecodeBitmap(std::span<const std::uint8_t> bytes) {
  RowDecoder rows;
  if (!rows.Open(bytes)) return QImage();
  QImage picture(rows.Width(), rows.Height(), QImage::Format_RGB32);
  if (picture.isNull()) return QImage();
  for (int y = 0; y < rows.Height(); ++y)
    std::memcpy(picture.scanLine(y), rows.Row(y), sizeof(QRgb) * rows.Width());
  return picture;
}

QSize DecodeBitmapInto(std::span<const std::uint8_t> bytes, PictureCell& cell,
                       CellPlacement placement) {
  RowDecoder rows;
  if (cell.image.format() != PictureCell::kFormat || !rows.Open(bytes)) return QSize();
  const int w = rows.Width(), h = rows.Height();
  const QSize size = cell.image.size();
  const QPoint topLeft = placement == CellPlacement::Centred
                             ? QPoint((size.width() - w) / 2, (size.height() - h) / 2)
                             : QPoint(0, 0);
  // Only the rows and columns that land inside the cell are decoded.
  const int left = std::max(0, topLeft.x()), right = std::min(size.width(), topLeft.x() + w);
  const int top = std::max(0, topLeft.y()), bottom = std::min(size.height(), topLeft.y() + h);
  const std::size_t lineBytes = std::size_t{3} * size.width();
  bool transparent = false;
  for (int y = 0; y < size.height(); ++y) {
    uchar* out = cell.image.scanLine(y);
    if (y < top || y >= bottom || left >= right) {
      std::memset(out, 0, lineBytes);
      continue;
    }
    std::memset(out, 0, std::size_t{3} * left);
    uchar* span = out + std::size_t{3} * left;
    const int source = y - topLeft.y(), from = left - topLeft.x();
    if (const std::uint8_t* bgr = rows.BgrRow(source)) {
      std::memcpy(span, bgr + std::size_t{3} * from, std::size_t{3} * (right - left));
    } else {
      const QRgb* in = rows.Row(source) + from;
      for (int x = left; x < right; ++x, ++in, span += 3) {
        span[0] = static_cast<uchar>(qBlue(*in));
        span[1] = static_cast<uchar>(qGreen(*in));
        span[2] = static_cast<uchar>(qRed(*in));
      }
      span = out + std::size_t{3} * left;
    }
    transparent = transparent || HasTransparentPixel(span, right - left);
    std::memset(out + std::size_t{3} * right, 0, std::size_t{3} * (size.width() - right));
  }
  cell.transparent = transparent;
  return QSize(w, h);
}

QImage ReadBitmap(const QString& file) {
  const auto bytes = ReadDataFile(std::filesystem::path(file.toStdU16String()), kMaxBitmapBytes);
  return bytes ? DecodeBitmap(*bytes) : QImage();
}

std::expected<QSize, BitmapError> ReadBitmapInto(const QString& file, PictureCell& cell,
                                                 CellPlacement placement,
                                                 std::vector<std::uint8_t>& buffer) {
  const auto bytes =
      ReadDataFileReusing(std::filesystem::path(file.toStdU16String()), kMaxBitmapBytes, buffer);
  if (!bytes) return std::unexpected(BitmapError{BitmapError::Kind::Read, bytes.error()});
  const QSize size = DecodeBitmapInto(*bytes, cell, placement);
  if (size.isEmpty()) return std::unexpected(BitmapError{BitmapError::Kind::Decode, {}});
  return size;
}

}  // namespace velmora
