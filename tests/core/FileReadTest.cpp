#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "gamedb/FileRead.h"

namespace velmora {
namespace {

std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// A reused buffer takes exactly the file: finding the end must not grow it, or a loader reading
// many files keeps a buffer of twice the largest one.
TEST(FileRead, AReusedBufferHoldsExactlyTheFile) {
  const std::string bytes(300000, 'x');
  const auto path = WriteFile("velmora-fileread-exact.bin", bytes);
  std::vector<std::uint8_t> buffer;
  const auto read = ReadDataFileReusing(path, 1 << 20, buffer);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), bytes.size());
  EXPECT_EQ(buffer.size(), bytes.size());
  EXPECT_EQ(buffer.capacity(), bytes.size());
  std::filesystem::remove(path);
}

#ifdef __linux__
// Files whose size the system does not know in advance (size 0 in their status) are read to
// their end all the same, and one above the limit is refused.
TEST(FileRead, AFileOfUnknownSizeIsReadToItsEnd) {
  const auto status = ReadDataFile("/proc/self/status", 1 << 20);
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(std::string(status->begin(), status->end()).find("VmRSS"), std::string::npos);
  const auto tooLong = ReadDataFile("/proc/self/status", 16);
  ASSERT_FALSE(tooLong.has_value());
  EXPECT_EQ(tooLong.error(), std::make_error_code(std::errc::file_too_large));
}
#endif

}  // namespace
}  // namespace velmora
