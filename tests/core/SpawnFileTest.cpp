/*
 * Tests how spawn files are decoded and read from disk. A file is a six-byte header holding Right,
 * Left and Top as big-endian 16-bit values, followed by a bit mask with one run of bytes per row,
 * starting at Top. DecodeSpawn turns the mask into points and drops any that fall outside a 512 by
 * 512 map. SpawnRowBytes and SpawnBytesThatCount size the part of the file that can still reach
 * the map, and ReadSpawnFile reads no further than that. A missing file reads as no bytes, while a
 * folder or a FIFO in the file's place reads as an error.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "monsters/SpawnFile.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Points = std::vector<SpawnPoint>;

// Header bytes for Right, Left, Top, most significant byte first, then the mask.
Bytes File(int right, int left, int top, const Bytes& mask = {}) {
  Bytes bytes;
  // Each value is split high byte first, so 259 becomes 0x01, 0x03. Values above 65535 lose their
  // upper bits through the casts.
  bytes.reserve(6 + mask.size());
  for (const int value : {right, left, top}) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  for (const std::uint8_t b : mask) bytes.push_back(b);
  return bytes;
}

struct DecodeCase {
  const char* name;
  Bytes file;
  Points points;
};

// A row takes ceil(width/8) bytes, where width is Right−Left+1, so ten columns need two bytes.
// When Right lies left of Left, each row is one byte and only bit 0 counts. Rows run down from
// Top, and a mask may end partway through a row.
const DecodeCase kDecodeCases[] = {
    {"exactly the header draws nothing", File(9, 0, 0), {}},
    // 0x0103, 0x0100, 0x0105 read little-endian would put the points far off the map.
    {"header is big-endian, right edge first",
     {0x01, 0x03, 0x01, 0x00, 0x01, 0x05, 0x09},
     {{256, 261}, {259, 261}}},
    {"bit 0 is the leftmost column, bit 7 the rightmost",
     File(17, 10, 5, {0x81}),
     {{10, 5}, {17, 5}}},
    {"ten columns take two bytes, only bits 0 and 1 of the second count",
     File(9, 0, 3, {0xFF, 0xFF, 0x00, 0xFE}),
     {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {9, 4}}},
    {"a zero byte skips eight columns", File(23, 0, 0, {0x00, 0x01, 0x80}), {{8, 0}, {23, 0}}},
    {"a short last row counts as far as it goes",
     File(15, 0, 0, {0x01, 0x00, 0x03}),
     {{0, 0}, {0, 1}, {1, 1}}},
    {"right left of left: every byte a row, only bit 0 at Left",
     File(5, 20, 7, {0xFF, 0x00, 0x01, 0xFE}),
     {{20, 7}, {20, 9}}},
    {"points right of and below the map are left out",
     File(520, 505, 510, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
     {{505, 510},
      {506, 510},
      {507, 510},
      {508, 510},
      {509, 510},
      {510, 510},
      {511, 510},
      {505, 511},
      {506, 511},
      {507, 511},
      {508, 511},
      {509, 511},
      {510, 511},
      {511, 511}}},
    {"a first row below the map draws nothing", File(7, 0, 600, {0xFF, 0xFF}), {}},
    {"a left edge beyond the map draws nothing", File(5007, 5000, 0, {0xFF, 0xFF}), {}},
    {"the widest rows: 8192 bytes each, the first bytes still draw",
     File(65535, 0, 100, {0x00, 0x00, 0x00, 0x01, 0x00, 0x80}),
     {{24, 100}, {47, 100}}},
    {"top at the map's last line takes one row", File(0, 0, 511, {0x01, 0x01}), {{0, 511}}},
};

class DecodeSpawnTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeSpawnTest, GivesThePointsOfTheMask) {
  const auto decoded = DecodeSpawn(GetParam().file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Masks, DecodeSpawnTest, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST(DecodeSpawn, FileShorterThanItsHeaderIsRefused) {
  // Empty, three-byte and five-byte files all fall short of the six bytes the header needs.
  for (const Bytes& file : {Bytes{}, Bytes{0x00, 0x09, 0x00}, Bytes{0, 9, 0, 0, 0}}) {
    const auto decoded = DecodeSpawn(file);
    ASSERT_FALSE(decoded.has_value()) << file.size() << " bytes";
    EXPECT_EQ(decoded.error(), SpawnDecodeError::ShortHeader);
  }
}

TEST(DecodeSpawn, HeaderBoundsTheBytesWorthReading) {
  struct Case {
    SpawnHeader header;
    std::size_t rowBytes;
    std::size_t bytes;
  };
  const Case cases[] = {
      {{9, 0, 0}, 2, 6 + 512 * 2},           {{7, 0, 510}, 1, 6 + 2}, {{5, 20, 0}, 1, 6 + 512},
      {{65535, 0, 0}, 8192, 6 + 512 * 8192}, {{100, 0, 512}, 13, 6},  {{100, 0, 65535}, 13, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header.Right);
    EXPECT_EQ(SpawnRowBytes(c.header), c.rowBytes);
    EXPECT_EQ(SpawnBytesThatCount(c.header), c.bytes);
  }
}

class SpawnFileReading : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder named after the test, emptied first so that files left by an
    // earlier run cannot change the outcome.
    folder_ = std::filesystem::temp_directory_path() /
              ("velmora-spawn-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Writes the bytes as they are, in binary mode. The stream closes when out leaves scope, before
  // the path is returned for reading.
  std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path file = folder_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  std::filesystem::path folder_;
};

TEST_F(SpawnFileReading, NamesTheFileAfterThePicture) {
  EXPECT_EQ(SpawnFileName("AutoCannon-Op+"),
            std::filesystem::path("MobData") / "AutoCannon-Op+.dat");
}

TEST_F(SpawnFileReading, MissingFileHasNoBytesAndNoError) {
  // The outer result holding a value means no error occurred; the empty inner optional means there
  // was no file.
  const auto read = ReadSpawnFile(folder_ / "Nobody.dat");
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(read->has_value());
}

TEST_F(SpawnFileReading, ReadsSmallFilesWhole) {
  for (const Bytes& bytes : {Bytes{}, Bytes{0, 9, 0}, File(9, 0, 0, {1, 2, 3, 4, 5})}) {
    const auto read = ReadSpawnFile(Write("Mob.dat", bytes));
    ASSERT_TRUE(read.has_value() && read->has_value());
    EXPECT_EQ(**read, bytes);
  }
}

TEST_F(SpawnFileReading, StopsWhereNoRowCanReachTheMap) {
  // One byte per row and a first row at 510: two rows can still draw.
  const Bytes big = File(7, 0, 510, Bytes(100000, 0xFF));
  const auto read = ReadSpawnFile(Write("Huge.dat", big));
  ASSERT_TRUE(read.has_value() && read->has_value());
  EXPECT_EQ(**read, File(7, 0, 510, {0xFF, 0xFF}));
}

TEST_F(SpawnFileReading, FolderInPlaceOfTheFileIsAnErrorWithTheSystemText) {
  // A directory carries the file's name, so reading it must fail, with the system's EISDIR text as
  // the message.
  std::filesystem::create_directories(folder_ / "Mob.dat");
  const auto read = ReadSpawnFile(folder_ / "Mob.dat");
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().Message, std::generic_category().message(EISDIR));
}

// Opening a FIFO for reading waits for a writer: one in a spawn file's place once froze the
// monster page. It is reported instead, as a file that cannot be read.
TEST_F(SpawnFileReading, FifoInPlaceOfTheFileIsAnErrorNotAWait) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no FIFO that can take a file's name (FileRead tests a pipe)";
#else
  const std::filesystem::path fifo = folder_ / "Mob.dat";
  // The FIFO gets owner read and write. ReadSpawnFile must return an error with some message
  // rather than block waiting for a writer.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto read = ReadSpawnFile(fifo);
  ASSERT_FALSE(read.has_value());
  EXPECT_FALSE(read.error().Message.empty());
#endif
}

}  // namespace
}  // namespace velmora
