#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileRead.h"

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

// The limit holds on every system: a whole-file read refuses a longer file, a prefix stops.
TEST(FileRead, ReadsStopAtTheLimit) {
  const auto path = WriteFile("velmora-fileread-limit.bin", "0123456789");
  const std::vector<std::uint8_t> digits{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(ReadDataFile(path, 10).value(), digits);
  EXPECT_EQ(ReadDataFile(path, 9).error(), std::make_error_code(std::errc::file_too_large));
  EXPECT_EQ(ReadDataFilePrefix(path, 4).value(),
            std::vector<std::uint8_t>(digits.begin(), digits.begin() + 4));
  std::filesystem::remove(path);
}

// Only regular files: a folder is named as one, and a device is refused before anything is
// read from it (a console or a serial line would wait for input).
TEST(FileRead, OnlyRegularFilesAreRead) {
  const auto folder = std::filesystem::temp_directory_path() / "velmora-fileread-folder";
  std::filesystem::create_directories(folder);
#ifdef _WIN32
  const std::filesystem::path device = "NUL";
#else
  const std::filesystem::path device = "/dev/null";
#endif
  EXPECT_EQ(ReadDataFile(folder, 100).error(), std::make_error_code(std::errc::is_a_directory));
  EXPECT_EQ(ReadDataFile(device, 100).error(), std::make_error_code(std::errc::invalid_argument));
  std::filesystem::remove(folder);
}

#ifdef _WIN32
// A pipe answers an open at once but a read only when its other end writes: it is refused.
TEST(FileRead, APipeIsRefusedNotWaitedFor) {
  const wchar_t* name = L"\\\\.\\pipe\\velmora-fileread";
  const HANDLE server =
      ::CreateNamedPipeW(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  const auto read = ReadDataFile(name, 100);
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error(), std::make_error_code(std::errc::invalid_argument));
  ::CloseHandle(server);
}
#endif

// Files whose size the system does not know in advance (size 0 in their status) are read to
// their end all the same, and one above the limit is refused.
TEST(FileRead, AFileOfUnknownSizeIsReadToItsEnd) {
#ifndef __linux__
  GTEST_SKIP() << "only Linux has files of unknown size (/proc) to read";
#else
  const auto status = ReadDataFile("/proc/self/status", 1 << 20);
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(std::string(status->begin(), status->end()).find("VmRSS"), std::string::npos);
  const auto tooLong = ReadDataFile("/proc/self/status", 16);
  ASSERT_FALSE(tooLong.has_value());
  EXPECT_EQ(tooLong.error(), std::make_error_code(std::errc::file_too_large));
#endif
}

}  // namespace
}  // namespace velmora
