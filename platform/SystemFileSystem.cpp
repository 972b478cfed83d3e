#include <cerrno>
#include <cstdio>
#include <memory>

#include "gamedb/FileRead.h"
#include "platform/FileSystem.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

// A missing name is an answer, not an error.
std::expected<fs::file_status, std::error_code> StatusOrMissing(const fs::file_status& status,
                                                                const std::error_code& ec) {
  if (status.type() == fs::file_type::not_found) return fs::file_status(fs::file_type::not_found);
  if (ec) return std::unexpected(ec);
  return status;
}

#ifndef _WIN32
// A descriptor closed on every path out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  bool Valid() const { return fd_ >= 0; }
  // Closes now, reporting what close says (a late write error shows here).
  std::error_code Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) != 0 ? LastError() : std::error_code();
  }

 private:
  int fd_;
};

class FolderLock final : public FileSystem::Lock {
 public:
  explicit FolderLock(int fd) : fd_(fd) {}  // closing the descriptor releases the lock

 private:
  Descriptor fd_;
};

int OpenFolder(const fs::path& folder) {
  return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}
#else
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;
#endif

class SystemFiles final : public FileSystem {
 public:
  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const fs::path& file,
                                                                 std::size_t maxBytes) override {
    // Regular files only: a FIFO in the file's place is reported instead of waited for.
    return ReadDataFilePrefix(file, maxBytes);
  }

  std::expected<fs::file_status, std::error_code> LinkStatus(const fs::path& file) override {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    return StatusOrMissing(status, ec);
  }

  std::expected<fs::file_status, std::error_code> Status(const fs::path& file) override {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    return StatusOrMissing(status, ec);
  }

  std::expected<fs::path, std::error_code> ReadLink(const fs::path& link) override {
    std::error_code ec;
    fs::path target = fs::read_symlink(link, ec);
    if (ec) return std::unexpected(ec);
    return target;
  }

  std::expected<std::vector<fs::path>, std::error_code> List(const fs::path& folder) override {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? "." : folder, ec), end;
    std::vector<fs::path> entries;
    for (; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    if (ec) return std::unexpected(ec);
    return entries;
  }

#ifndef _WIN32
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const fs::path& folder) override {
    Descriptor fd(OpenFolder(folder));
    if (!fd.Valid()) return std::unexpected(LastError());
    while (::flock(fd.Get(), LOCK_EX) != 0) {
      if (errno != EINTR) return std::unexpected(LastError());
    }
    return std::make_unique<FolderLock>(fd.Release());
  }

  std::error_code WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<fs::perms> permissions) override {
    // O_EXCL refuses any existing name, a link included; O_NOFOLLOW says so twice.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.Valid()) return LastError();
    if (permissions && ::fchmod(fd.Get(), static_cast<mode_t>(*permissions & fs::perms::mask)) != 0)
      return LastError();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        return LastError();
      }
      done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.Get()) != 0) return LastError();
    return fd.Close();
  }

  std::error_code SyncFolder(const fs::path& folder) override {
    Descriptor fd(OpenFolder(folder));
    if (!fd.Valid()) return LastError();
    if (::fsync(fd.Get()) != 0) return LastError();
    return fd.Close();
  }
#else
  // No folder lock or folder flush here; the exclusive creation still holds.
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(const fs::path&) override {
    return std::make_unique<Lock>();
  }

  std::error_code WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<fs::perms> permissions) override {
    errno = 0;
    // Wide names: a narrow one would lose characters outside the ANSI code page.
    std::FILE* raw = ::_wfopen(file.c_str(), L"wbx");
    if (raw == nullptr) return LastError();
    FileHandle f(raw);
    if (std::fwrite(bytes.data(), 1, bytes.size(), raw) != bytes.size()) return LastError();
    if (std::fflush(raw) != 0) return LastError();
    if (std::fclose(f.release()) != 0) return LastError();
    std::error_code ec;
    if (permissions) fs::permissions(file, *permissions, ec);
    return ec;
  }

  std::error_code SyncFolder(const fs::path&) override { return {}; }
#endif

  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec;
  }

  std::error_code Remove(const fs::path& file) override {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return ec;
    if (status.type() == fs::file_type::directory)
      return std::make_error_code(std::errc::is_a_directory);
    fs::remove(file, ec);
    return ec;
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static SystemFiles files;
  return files;
}

}  // namespace velmora
