#include "platform/FileRead.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>

#include "platform/Win32Error.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

#ifdef _WIN32

// Closes the handle on every path out.
struct Handle {
  HANDLE h = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  }
};

// Reads into `bytes` (grown as needed, never shrunk) and returns how many bytes were read.
std::expected<std::size_t, std::error_code> ReadAtMost(const std::filesystem::path& file,
                                                       std::size_t maxBytes, bool refuseLonger,
                                                       std::vector<std::uint8_t>& bytes) {
  // A wide name, so that letters outside the ANSI code page reach the file. Sharing everything
  // keeps a reader from stopping a save that replaces the file meanwhile. Folders open too
  // (backup semantics), so that one in a file's place is named as such.
  Handle in{::CreateFileW(file.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (in.h == INVALID_HANDLE_VALUE) return std::unexpected(LastWin32Error());
  // Pipes and character devices (a console, a serial port) would wait for input.
  if (::GetFileType(in.h) != FILE_TYPE_DISK)
    return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(in.h, &info)) return std::unexpected(LastWin32Error());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
    return std::unexpected(std::make_error_code(std::errc::is_a_directory));

  const std::size_t limit = maxBytes + (refuseLonger ? 1 : 0);
  const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  if (refuseLonger && size > maxBytes)
    return std::unexpected(std::make_error_code(std::errc::file_too_large));
  const auto expected = static_cast<std::size_t>(size < limit ? size : limit);
  if (bytes.size() < expected) bytes.resize(expected);
  const auto readSome = [&](std::uint8_t* into,
                            std::size_t wanted) -> std::expected<std::size_t, std::error_code> {
    DWORD got = 0;
    const auto ask = static_cast<DWORD>(std::min<std::size_t>(wanted, 1u << 30));
    if (!::ReadFile(in.h, into, ask, &got, nullptr)) return std::unexpected(LastWin32Error());
    return got;
  };
  std::size_t done = 0;
  // The file may grow or shrink while it is read: read until its end or the limit.
  while (done < limit) {
    if (done == bytes.size()) {
      // At the expected size a one-byte probe finds the end (see the other branch).
      std::uint8_t probe = 0;
      const auto more = readSome(&probe, 1);
      if (!more) return std::unexpected(more.error());
      if (*more == 0) break;
      bytes.resize(std::min(limit, done + 65536));
      bytes[done++] = probe;
      continue;
    }
    const auto got = readSome(bytes.data() + done, bytes.size() - done);
    if (!got) return std::unexpected(got.error());
    if (*got == 0) break;
    done += *got;
  }
  if (refuseLonger && done > maxBytes)
    return std::unexpected(std::make_error_code(std::errc::file_too_large));
  return done;
}

#else

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// Closes the descriptor on every path out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads into `bytes` (grown as needed, never shrunk) and returns how many bytes were read.
std::expected<std::size_t, std::error_code> ReadAtMost(const std::filesystem::path& file,
                                                       std::size_t maxBytes, bool refuseLonger,
                                                       std::vector<std::uint8_t>& bytes) {
  // Non-blocking open, so that a FIFO in a file's place cannot stall the program.
  Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return std::unexpected(LastError());
  struct stat status {};
  if (::fstat(in.fd, &status) != 0) return std::unexpected(LastError());
  if (S_ISDIR(status.st_mode))
    return std::unexpected(std::make_error_code(std::errc::is_a_directory));
  if (!S_ISREG(status.st_mode))
    return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  const int flags = ::fcntl(in.fd, F_GETFL);
  if (flags >= 0) ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK);

  const std::size_t limit = maxBytes + (refuseLonger ? 1 : 0);
  const auto size = static_cast<std::uint64_t>(status.st_size > 0 ? status.st_size : 0);
  if (refuseLonger && size > maxBytes)
    return std::unexpected(std::make_error_code(std::errc::file_too_large));
  const auto expected = static_cast<std::size_t>(size < limit ? size : limit);
  if (bytes.size() < expected) bytes.resize(expected);
  std::size_t done = 0;
  // The file may grow or shrink while it is read: read until its end or the limit.
  while (done < limit) {
    if (done == bytes.size()) {
      // At the expected size a one-byte probe finds the end, so the buffer grows (and its
      // contents move) only for a file that grew while it was read.
      std::uint8_t probe = 0;
      const ssize_t more = ::read(in.fd, &probe, 1);
      if (more < 0) {
        if (errno == EINTR) continue;
        return std::unexpected(LastError());
      }
      if (more == 0) break;
      bytes.resize(std::min(limit, done + 65536));
      bytes[done++] = probe;
      continue;
    }
    // Past the expected size only a growing file is read; stop at its end.
    const ssize_t got = ::read(in.fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(LastError());
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (refuseLonger && done > maxBytes)
    return std::unexpected(std::make_error_code(std::errc::file_too_large));
  return done;
}

#endif

}  // namespace

namespace {

std::expected<std::vector<std::uint8_t>, std::error_code> ReadWhole(
    const std::filesystem::path& file, std::size_t maxBytes, bool refuseLonger) {
  std::vector<std::uint8_t> bytes;
  const auto read = ReadAtMost(file, maxBytes, refuseLonger, bytes);
  if (!read) return std::unexpected(read.error());
  bytes.resize(*read);
  return bytes;
}

}  // namespace

std::expected<std::vector<std::uint8_t>, std::error_code> ReadDataFile(
    const std::filesystem::path& file, std::size_t maxBytes) {
  return ReadWhole(file, maxBytes, true);
}

std::expected<std::vector<std::uint8_t>, std::error_code> ReadDataFilePrefix(
    const std::filesystem::path& file, std::size_t maxBytes) {
  return ReadWhole(file, maxBytes, false);
}

std::expected<std::span<const std::uint8_t>, std::error_code> ReadDataFileReusing(
    const std::filesystem::path& file, std::size_t maxBytes, std::vector<std::uint8_t>& buffer) {
  const auto read = ReadAtMost(file, maxBytes, true, buffer);
  if (!read) return std::unexpected(read.error());
  return std::span<const std::uint8_t>(buffer.data(), *read);
}

}  // namespace velmora
