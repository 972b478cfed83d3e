#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/PictureList.h"

namespace velmora::testing {
namespace {

std::vector<std::uint8_t> Bytes(const QByteArray& data) {
  return std::vector<std::uint8_t>(data.begin(), data.end());
}

// A small picture with every pixel different, so a wrong row or column order shows.
QImage Pattern(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, qRgb(x * 40 % 256, y * 60 % 256, (x + y) * 9));
  return picture;
}

QByteArray Saved(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return bytes;
}

void Put32(QByteArray& bytes, int offset, qint64 value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The one-pass decoder agrees with Qt's reader on every depth it handles itself.
TEST(Bitmap, DecodesEveryUncompressedDepthLikeQt) {
  const QImage pattern = Pattern(7, 5);  // odd width: padded rows, partial bytes
  struct Case {
    const char* name;
    QImage picture;
  } cases[] = {
      {"24-bit", pattern.convertToFormat(QImage::Format_RGB888)},
      {"32-bit", pattern},
      {"8-bit", pattern.convertToFormat(QImage::Format_Indexed8)},
      {"1-bit", pattern.convertToFormat(QImage::Format_Mono)},
  };
  for (const Case& c : cases) {
    const QByteArray bytes = Saved(c.picture);
    QImage expected;
    ASSERT_TRUE(expected.loadFromData(bytes, "BMP")) << c.name;
    const QImage decoded = DecodeBitmap(Bytes(bytes));
    ASSERT_FALSE(decoded.isNull()) << c.name;
    EXPECT_EQ(decoded, expected.convertToFormat(QImage::Format_RGB32)) << c.name;
  }
}

// Decoding straight into a cell gives what composing the whole picture and keying it gives:
// centred with black margins, cropped around the centre, cyan transparent; the cell knows
// whether it has any cyan at all.
TEST(Bitmap, DecodesIntoACellLikeComposingAndKeying) {
  QImage withCyan = Pattern(9, 7);
  withCyan.setPixel(4, 3, kTransparentColour);
  QImage cornerCyan = Pattern(9, 7);
  cornerCyan.setPixel(0, 0, kTransparentColour);
  struct Case {
    const char* name;
    QImage picture;
    QSize cell;
    bool transparent;
  } cases[] = {
      {"smaller", withCyan, QSize(16, 12), true},
      {"larger, odd crop", Pattern(31, 25), QSize(16, 12), false},
      {"same size", withCyan, QSize(9, 7), true},
      {"wider, lower", Pattern(20, 3), QSize(16, 12), false},
      {"8-bit", withCyan.convertToFormat(QImage::Format_Indexed8), QSize(12, 12), true},
      {"cyan cropped away", cornerCyan, QSize(3, 3), false},
  };
  for (const Case& c : cases) {
    const QImage expected =
        MaskedPicture(ComposeCell(c.picture.convertToFormat(QImage::Format_RGB32), c.cell))
            .convertToFormat(QImage::Format_ARGB32);
    PictureList list(c.cell);
    PictureCell cell = list.NewCell();
    EXPECT_EQ(DecodeBitmapInto(Bytes(Saved(c.picture)), cell, CellPlacement::Centred),
              c.picture.size())
        << c.name;
    EXPECT_EQ(cell.transparent, c.transparent) << c.name;
    ASSERT_TRUE(list.AddCell(cell)) << c.name;
    EXPECT_EQ(list.Masked(0).convertToFormat(QImage::Format_ARGB32_Premultiplied),
              expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << c.name;
    EXPECT_EQ(list.Picture(0), ComposeCell(c.picture.convertToFormat(QImage::Format_RGB32), c.cell))
        << c.name;
  }
  // The top-left placement of the maps takes the picture's top-left part.
  PictureList maps(QSize(8, 8));
  PictureCell map = maps.NewCell();
  const QImage big = Pattern(12, 10);
  EXPECT_EQ(DecodeBitmapInto(Bytes(Saved(big)), map, CellPlacement::TopLeft), QSize(12, 10));
  ASSERT_TRUE(maps.AddCell(map));
  EXPECT_EQ(maps.Picture(0), big.copy(0, 0, 8, 8));
}

// Reading into a cell says why it failed: the system's reason for a file that cannot be read,
// a decoding error for bytes that are no bitmap.
TEST(Bitmap, ReadIntoACellSaysWhyItFailed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
  QFile garbage(dir.filePath("garbage.bmp"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("BM not a bitmap at all");
  garbage.close();
  QFile good(dir.filePath("good.bmp"));
  ASSERT_TRUE(good.open(QIODevice::WriteOnly));
  good.write(Saved(Pattern(3, 2)));
  good.close();

  PictureList list(QSize(4, 4));
  std::vector<std::uint8_t> buffer;
  PictureCell cell = list.NewCell();
  const auto folder = ReadBitmapInto(dir.filePath("folder.bmp"), cell, CellPlacement::Centred,
                                     buffer);
  ASSERT_FALSE(folder.has_value());
  EXPECT_EQ(folder.error().What, BitmapError::Kind::Read);
  EXPECT_EQ(folder.error().Reason, std::errc::is_a_directory);
  const auto missing = ReadBitmapInto(dir.filePath("missing.bmp"), cell, CellPlacement::Centred,
                                      buffer);
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().What, BitmapError::Kind::Read);
  EXPECT_EQ(missing.error().Reason, std::errc::no_such_file_or_directory);
  const auto bad = ReadBitmapInto(dir.filePath("garbage.bmp"), cell, CellPlacement::Centred,
                                  buffer);
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().What, BitmapError::Kind::Decode);
  const auto read = ReadBitmapInto(dir.filePath("good.bmp"), cell, CellPlacement::Centred, buffer);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, QSize(3, 2));
}

// Depths Qt's writer never produces, built byte by byte: 32-bit rows (whose palette mask
// once shifted a 32-bit value by 32) and 4-bit palette rows, high nibble first.
TEST(Bitmap, DecodesHandMade32And4BitRows) {
  const auto bitmap = [](int width, int height, int bits, int colours, QByteArray data) {
    const int offset = 54 + colours * 4;
    QByteArray bytes(offset, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 10, offset);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, width);
    Put32(bytes, 22, height);
    bytes[26] = 1;
    bytes[28] = static_cast<char>(bits);
    Put32(bytes, 46, colours);
    for (int i = 0; i < colours; ++i) {  // entry i is (B, G, R) = (i, 2i, 3i)
      bytes[54 + 4 * i] = static_cast<char>(i);
      bytes[55 + 4 * i] = static_cast<char>(2 * i);
      bytes[56 + 4 * i] = static_cast<char>(3 * i);
    }
    bytes.append(data);
    Put32(bytes, 2, bytes.size());
    return bytes;
  };
  // Bottom row first, each pixel B, G, R, unused.
  const QImage deep = DecodeBitmap(
      Bytes(bitmap(2, 2, 32, 0, QByteArray("\1\2\3\0\4\5\6\0\7\10\11\0\12\13\14\0", 16))));
  ASSERT_EQ(deep.size(), QSize(2, 2));
  EXPECT_EQ(deep.pixel(0, 0), qRgb(9, 8, 7));
  EXPECT_EQ(deep.pixel(1, 0), qRgb(12, 11, 10));
  EXPECT_EQ(deep.pixel(0, 1), qRgb(3, 2, 1));
  EXPECT_EQ(deep.pixel(1, 1), qRgb(6, 5, 4));

  const QImage nibbles = DecodeBitmap(Bytes(bitmap(3, 1, 4, 16, QByteArray("\x1F\x70\0\0", 4))));
  ASSERT_EQ(nibbles.size(), QSize(3, 1));
  EXPECT_EQ(nibbles.pixel(0, 0), qRgb(3, 2, 1));
  EXPECT_EQ(nibbles.pixel(1, 0), qRgb(45, 30, 15));
  EXPECT_EQ(nibbles.pixel(2, 0), qRgb(21, 14, 7));
}

// A bitmap built byte by byte: one row of pixels (values of `bits` bits, little-endian; below
// 8 bits the row holds whole bytes, leftmost pixel in the high bits), an
// information header of `headerSize` bytes, channel masks after a 40-byte header or inside a
// larger one, and `colours` palette entries (B, G, R) = (i, 2i, 3i).
struct HandMade {
  int bits = 16;
  std::vector<std::uint32_t> row;
  int compression = 0;
  int headerSize = 40;
  std::vector<std::uint32_t> masks;  // red, green, blue (and alpha)
  int colours = 0;

  std::vector<std::uint8_t> Build() const {
    const bool masksAfter = headerSize == 40 && !masks.empty();
    const int offset = 14 + headerSize + (masksAfter ? 4 * int(masks.size()) : 0) + 4 * colours;
    QByteArray bytes(offset, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 10, offset);
    Put32(bytes, 14, headerSize);
    const int width = int(row.size()) * (bits < 8 ? 8 / bits : 1);
    Put32(bytes, 18, width);
    Put32(bytes, 22, 1);
    bytes[26] = 1;
    bytes[28] = static_cast<char>(bits);
    Put32(bytes, 30, compression);
    Put32(bytes, 46, colours);
    for (std::size_t i = 0; i < masks.size(); ++i) Put32(bytes, 54 + 4 * int(i), masks[i]);
    const int palette = 14 + headerSize + (masksAfter ? 4 * int(masks.size()) : 0);
    for (int i = 0; i < colours; ++i) {
      bytes[palette + 4 * i] = static_cast<char>(i);
      bytes[palette + 4 * i + 1] = static_cast<char>(2 * i);
      bytes[palette + 4 * i + 2] = static_cast<char>(3 * i);
    }
    for (const std::uint32_t pixel : row)
      for (int b = 0; b < std::max(bits / 8, 1); ++b)
        bytes.append(static_cast<char>(pixel >> (8 * b)));
    while ((bytes.size() - offset) % 4 != 0) bytes.append('\0');
    Put32(bytes, 2, bytes.size());
    return Bytes(bytes);
  }
};

constexpr int kBitFields = 3;
const std::vector<std::uint32_t> k565 = {0xF800, 0x07E0, 0x001F};

// Every channel is scaled to the full range, v * 255 / max rounded, whatever its width: the
// brightest value of a channel is 255 and cyan stays exactly cyan, so it is transparent.
// Both decoders give the same pixels.
TEST(Bitmap, ChannelsOfEveryWidthAreScaledToTheFullRange) {
  struct Case {
    const char* name;
    HandMade bitmap;
    std::vector<QRgb> expected;
  } cases[] = {
      {"5-5-5 white, cyan, 16 of 31",
       {16, {0x7FFF, 0x03FF, 0x4210}, 0, 40, {}},
       {qRgb(255, 255, 255), qRgb(0, 255, 255), qRgb(132, 132, 132)}},
      {"5-5-5 ignores the top bit",
       {16, {0xFFFF, 0x8000}, 0, 40, {}},
       {qRgb(255, 255, 255), qRgb(0, 0, 0)}},
      {"5-6-5 white, cyan, 16 of 31 and 32 of 63",
       {16, {0xFFFF, 0x07FF, 0x8410}, kBitFields, 40, k565},
       {qRgb(255, 255, 255), qRgb(0, 255, 255), qRgb(132, 130, 132)}},
      {"5-6-5 in a V4 header",
       {16, {0xFFFF, 0x07FF}, kBitFields, 108, {0xF800, 0x07E0, 0x001F, 0}},
       {qRgb(255, 255, 255), qRgb(0, 255, 255)}},
      {"4-4-4 in a V5 header with alpha",
       {16, {0x0FFF, 0x00FF, 0xF888}, kBitFields, 124, {0x0F00, 0x00F0, 0x000F, 0xF000}},
       {qRgb(255, 255, 255), qRgb(0, 255, 255), qRgb(136, 136, 136)}},
      {"10-10-10 white, cyan, 512 of 1023",
       {32,
        {0x3FFFFFFF, 0x000FFFFF, 0x3FF80000},
        kBitFields,
        40,
        {0x3FF00000, 0x000FFC00, 0x000003FF}},
       {qRgb(255, 255, 255), qRgb(0, 255, 255), qRgb(255, 128, 0)}},
      {"32-bit masks in red-green-blue byte order",
       {32, {0x00332211, 0x00FFFF00}, kBitFields, 40, {0x000000FF, 0x0000FF00, 0x00FF0000}},
       {qRgb(0x11, 0x22, 0x33), qRgb(0, 255, 255)}},
      {"16-bit red channel of 16 bits",
       {32, {0x8000FFFF, 0xFFFF0000}, kBitFields, 40, {0xFFFF0000, 0x0000FF00, 0x000000FF}},
       {qRgb(128, 255, 255), qRgb(255, 0, 0)}},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = c.bitmap.Build();
    const QImage picture = DecodeBitmap(bytes);
    ASSERT_EQ(picture.size(), QSize(int(c.expected.size()), 1)) << c.name;
    PictureList list(picture.size());
    PictureCell cell = list.NewCell();
    ASSERT_EQ(DecodeBitmapInto(bytes, cell, CellPlacement::Centred), picture.size()) << c.name;
    ASSERT_TRUE(list.AddCell(cell));
    const QImage masked = list.Masked(0);
    for (int x = 0; x < picture.width(); ++x) {
      EXPECT_EQ(picture.pixel(x, 0), c.expected[x]) << c.name << " pixel " << x;
      EXPECT_EQ(list.Picture(0).pixel(x, 0), c.expected[x]) << c.name << " pixel " << x;
      EXPECT_EQ(qAlpha(masked.pixel(x, 0)), c.expected[x] == kTransparentColour ? 0 : 255)
          << c.name << " pixel " << x;
    }
  }
}

// Masks that do not describe three separate channels make the picture unreadable, for both
// decoders, instead of showing it black or in wrong colours.
TEST(Bitmap, ChannelMasksThatAreNotThreeRunsOfBitsAreRefused) {
  struct Case {
    const char* name;
    int bits;
    std::vector<std::uint32_t> masks;
    int headerSize = 40;
  } cases[] = {
      {"empty red", 16, {0, 0x07E0, 0x001F}},
      {"empty blue", 32, {0xFF0000, 0xFF00, 0}},
      {"green overlaps red", 16, {0xF800, 0x0FE0, 0x001F}},
      {"blue overlaps red", 32, {0xFF0000, 0xFF00, 0x01FF0000}},
      {"red in two runs", 16, {0xF001, 0x07E0, 0x001E}},
      {"green with a hole", 32, {0xFF0000, 0xEF00, 0xFF}},
      {"red beyond 16 bits", 16, {0x1F0000, 0x07E0, 0x001F}},
      {"overlap in a V4 header", 16, {0xF800, 0xFFE0, 0x001F, 0}, 108},
  };
  for (const Case& c : cases) {
    const HandMade bitmap{c.bits, {0, 0}, kBitFields, c.headerSize, c.masks};
    EXPECT_TRUE(DecodeBitmap(bitmap.Build()).isNull()) << c.name;
    PictureList list(QSize(2, 1));
    PictureCell cell = list.NewCell();
    EXPECT_TRUE(DecodeBitmapInto(bitmap.Build(), cell, CellPlacement::Centred).isEmpty()) << c.name;
  }
  // The same layout with good masks is read.
  EXPECT_FALSE(DecodeBitmap(HandMade{16, {0, 0}, kBitFields, 40, k565}.Build()).isNull());
}

// A palette index that names no entry of a short palette is opaque black.
TEST(Bitmap, IndicesBeyondThePaletteAreOpaqueBlack) {
  struct Case {
    const char* name;
    HandMade bitmap;
  } cases[] = {
      {"8-bit, 2 colours", {8, {1, 5, 255}, 0, 40, {}, 2}},
      {"4-bit, 2 colours", {4, {0x5F}, 0, 40, {}, 2}},
      {"1-bit, 1 colour", {1, {0x40}, 0, 40, {}, 1}},
  };
  for (const Case& c : cases) {
    const QImage picture = DecodeBitmap(c.bitmap.Build());
    ASSERT_FALSE(picture.isNull()) << c.name;
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(0));
    EXPECT_EQ(pixels[1], 0xFF000000u) << c.name;  // raw, alpha included
    PictureList list(picture.size());
    PictureCell cell = list.NewCell();
    ASSERT_FALSE(DecodeBitmapInto(c.bitmap.Build(), cell, CellPlacement::Centred).isEmpty());
    ASSERT_TRUE(list.AddCell(cell));
    EXPECT_EQ(list.Masked(0).pixel(1, 0), 0xFF000000u) << c.name;
  }
}

// Found by fuzzing: pixels that a run-length picture skips came out as whatever memory the
// decoder got, so one file decoded differently from one time to the next.
TEST(Bitmap, PixelsARunLengthPictureSkipsAreItsFirstColour) {
  // 8x4, 8 bits, run-length: two pixels of entry 1 on the bottom row, then end of picture.
  QByteArray bytes(54 + 2 * 4, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 10, bytes.size());
  Put32(bytes, 14, 40);
  Put32(bytes, 18, 8);
  Put32(bytes, 22, 4);
  bytes[26] = 1;
  bytes[28] = 8;
  Put32(bytes, 30, 1);  // RLE8
  Put32(bytes, 46, 2);
  bytes[54] = 10, bytes[55] = 20, bytes[56] = 30;       // entry 0: (30, 20, 10)
  bytes[58] = 0, bytes[59] = (char)200, bytes[60] = 0;  // entry 1: green
  bytes.append(QByteArray("\x02\x01\x00\x01", 4));
  Put32(bytes, 2, bytes.size());
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Leave used memory of the picture's size behind for the decoder to pick up.
    for (int i = 0; i < 8; ++i) {
      auto* junk = static_cast<char*>(std::malloc(32));
      std::memset(junk, 0xAB, 32);
      std::free(junk);
    }
    const QImage picture = DecodeBitmap(Bytes(bytes));
    ASSERT_EQ(picture.size(), QSize(8, 4));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(picture.pixel(x, y), y == 3 && x < 2 ? qRgb(0, 200, 0) : qRgb(30, 20, 10))
            << x << "," << y;
  }
}

// A picture stored top-down (negative height) comes out the right way up from both decoders,
// whether its rows are copied as stored (24 bits) or converted (8 and 32 bits).
TEST(Bitmap, TopDownRowsAreReadInTheirOrder) {
  const QImage pattern = Pattern(5, 3);
  const QImage pictures[] = {pattern.convertToFormat(QImage::Format_RGB888),
                             pattern.convertToFormat(QImage::Format_Indexed8), pattern};
  for (const QImage& picture : pictures) {
    QByteArray bytes = Saved(picture);
    const QImage bottomUp = DecodeBitmap(Bytes(bytes));
    ASSERT_FALSE(bottomUp.isNull()) << picture.format();
    Put32(bytes, 22, -3);  // the same rows, now declared top-down
    const QImage topDown = DecodeBitmap(Bytes(bytes));
    ASSERT_FALSE(topDown.isNull()) << picture.format();
    const QImage upright = bottomUp.mirrored(false, true);
    EXPECT_EQ(topDown, upright) << picture.format();

    PictureList list(QSize(9, 7));
    PictureCell cell = list.NewCell();
    ASSERT_EQ(DecodeBitmapInto(Bytes(bytes), cell, CellPlacement::Centred), QSize(5, 3));
    ASSERT_TRUE(list.AddCell(cell));
    EXPECT_EQ(list.Picture(0), ComposeCell(upright, QSize(9, 7))) << picture.format();
    PictureList exact(QSize(5, 3));
    PictureCell same = exact.NewCell();
    ASSERT_EQ(DecodeBitmapInto(Bytes(bytes), same, CellPlacement::TopLeft), QSize(5, 3));
    ASSERT_TRUE(exact.AddCell(same));
    EXPECT_EQ(exact.Picture(0), upright) << picture.format();
  }
}

// Declared sizes whose products once overflowed, or that no list could hold, are refused
// before any pixel is read.
TEST(Bitmap, RefusesHugeOrImpossibleDeclaredSizes) {
  const QByteArray good = Saved(Pattern(4, 4).convertToFormat(QImage::Format_RGB888));
  struct Case {
    const char* name;
    qint64 width, height;
  } cases[] = {
      {"overflowing product", 0x7FFFFFFF, 0x7FFFFFFF},
      {"most negative height", 16, -2147483647 - 1},
      {"side above the limit", kMaxBitmapSide + 1, 4},
      {"zero width", 0, 4},
      {"negative width", -4, 4},
      {"zero height", 4, 0},
  };
  for (const Case& c : cases) {
    QByteArray bytes = good;
    Put32(bytes, 18, c.width);
    Put32(bytes, 22, c.height);
    EXPECT_TRUE(DecodeBitmap(Bytes(bytes)).isNull()) << c.name;
  }
  QByteArray offset = good;
  Put32(offset, 10, 0xFFFFFFF0);  // pixel data beyond any end
  EXPECT_TRUE(DecodeBitmap(Bytes(offset)).isNull());
}

TEST(Bitmap, OnlyRegularFilesWithinTheLimitAreRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
#ifndef _WIN32  // Windows has no named pipes in its file system
  const QString fifo = dir.filePath("fifo.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_TRUE(ReadBitmap(fifo).isNull());  // returns at once instead of waiting for a writer
#endif
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
  EXPECT_TRUE(ReadBitmap(dir.filePath("folder.bmp")).isNull());

  // A small picture followed by more bytes than the limit allows is refused whole.
  QFile big(dir.filePath("big.bmp"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write(Saved(Pattern(4, 4)));
  ASSERT_TRUE(big.resize(static_cast<qint64>(kMaxBitmapBytes) + 1));
  big.close();
  EXPECT_TRUE(ReadBitmap(big.fileName()).isNull());
}

}  // namespace
}  // namespace velmora::testing
