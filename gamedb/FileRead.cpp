#include "gamedb/FileRead.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

#ifdef _WIN32

std::expected<std::size_t, std::error_code> ReadAtMost(const std::filesystem::path& file,
                                                       std::size_t maxBytes, bool refuseLonger,
                                                       std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    return std::unexpected(error ? error : std::make_error_code(std::errc::invalid_argument));
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::unexpected(error);
  if (refuseLonger && size > maxBytes)
    return std::unexpected(std::make_error_code(std::errc::file_too_large));
  const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes));
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::unexpected(std::make_error_code(std::errc::io_error));
  if (bytes.size() < wanted) bytes.resize(wanted);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(wanted));
  if (in.bad()) return std::unexpected(std::make_error_code(std::errc::io_error));
  return static_cast<std::size_t>(in.gcount());
}

#else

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
