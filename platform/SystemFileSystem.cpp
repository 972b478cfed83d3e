#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/FileSystem.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#else
#include "gamedb/FileRead.h"
#endif

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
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

// "" is the folder itself.
const char* Name(const fs::path& path) { return path.empty() ? "." : path.c_str(); }

fs::file_type TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISLNK(mode)) return fs::file_type::symlink;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISCHR(mode)) return fs::file_type::character;
  return fs::file_type::unknown;
}

// Every name is taken from one folder descriptor (the current folder by default), so the names
// resolve as the kernel resolves them, links and ".." included, and a folder held open is
// followed wherever it is moved.
class SystemFiles final : public FileSystem {
 public:
  SystemFiles() = default;
  explicit SystemFiles(int folder) : dir_(folder), owned_(folder) {}

  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const fs::path& file,
                                                                 std::size_t maxBytes) override {
    // Non-blocking open and regular files only: a FIFO in the file's place is reported
    // instead of waited for.
    Descriptor in(::openat(dir_, Name(file), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!in.Valid()) return std::unexpected(LastError());
    struct stat st {};
    if (::fstat(in.Get(), &st) != 0) return std::unexpected(LastError());
    if (S_ISDIR(st.st_mode))
      return std::unexpected(std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(st.st_mode))
      return std::unexpected(std::make_error_code(std::errc::invalid_argument));
    std::vector<std::uint8_t> bytes(
        std::min<std::size_t>(maxBytes, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0))));
    std::size_t done = 0;
    while (done < maxBytes) {
      if (done == bytes.size()) bytes.resize(std::min(maxBytes, done + 65536));  // it grew
      const ssize_t got = ::read(in.Get(), bytes.data() + done, bytes.size() - done);
      if (got < 0) {
        if (errno == EINTR) continue;
        return std::unexpected(LastError());
      }
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
  }

  std::expected<fs::file_status, std::error_code> LinkStatus(const fs::path& file) override {
    return StatusOf(file, AT_SYMLINK_NOFOLLOW);
  }

  std::expected<fs::file_status, std::error_code> Status(const fs::path& file) override {
    return StatusOf(file, 0);
  }

  std::expected<fs::path, std::error_code> ReadLink(const fs::path& link) override {
    std::string target(256, '\0');
    for (;;) {
      const ssize_t n = ::readlinkat(dir_, Name(link), target.data(), target.size());
      if (n < 0) return std::unexpected(LastError());
      if (static_cast<std::size_t>(n) < target.size()) {
        target.resize(static_cast<std::size_t>(n));
        return fs::path(target);
      }
      target.resize(target.size() * 2);
    }
  }

  std::expected<std::vector<fs::path>, std::error_code> List(const fs::path& folder) override {
    Descriptor fd(::openat(dir_, Name(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return std::unexpected(LastError());
    DIR* listing = ::fdopendir(fd.Get());
    if (listing == nullptr) return std::unexpected(LastError());
    fd.Release();
    const std::unique_ptr<DIR, int (*)(DIR*)> closer(listing, ::closedir);
    std::vector<fs::path> entries;
    for (;;) {
      errno = 0;
      const dirent* entry = ::readdir(listing);
      if (entry == nullptr) break;
      const std::string name = entry->d_name;
      if (name != "." && name != "..") entries.push_back(folder / name);
    }
    if (errno != 0) return std::unexpected(LastError());
    return entries;
  }

  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const fs::path& folder) override {
    // A descriptor of its own: the lock goes when it is closed, whatever else holds the folder.
    Descriptor fd(OpenFolderAt(folder));
    if (!fd.Valid()) return std::unexpected(LastError());
    while (::flock(fd.Get(), LOCK_EX) != 0) {
      if (errno != EINTR) return std::unexpected(LastError());
    }
    return std::make_unique<FolderLock>(fd.Release());
  }

  std::error_code WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<fs::perms> permissions) override {
    // O_EXCL refuses any existing name, a link included; O_NOFOLLOW says so twice.
    Descriptor fd(
        ::openat(dir_, Name(file), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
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

  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    return ::renameat(dir_, Name(from), dir_, Name(to)) != 0 ? LastError() : std::error_code();
  }

  std::error_code SyncFolder(const fs::path& folder) override {
    Descriptor fd(OpenFolderAt(folder));
    if (!fd.Valid()) return LastError();
    if (::fsync(fd.Get()) != 0) return LastError();
    return fd.Close();
  }

  std::error_code Remove(const fs::path& file) override {
    const auto status = LinkStatus(file);
    if (!status) return status.error();
    if (status->type() == fs::file_type::not_found) return {};
    if (status->type() == fs::file_type::directory)
      return std::make_error_code(std::errc::is_a_directory);
    if (::unlinkat(dir_, Name(file), 0) != 0 && errno != ENOENT) return LastError();
    return {};
  }

  std::expected<std::unique_ptr<FileSystem>, std::error_code> OpenFolder(
      const fs::path& folder) override {
    const int fd = OpenFolderAt(folder);
    if (fd < 0) return std::unexpected(LastError());
    return std::make_unique<SystemFiles>(fd);
  }

  bool FolderRemoved() override {
    struct stat st {};
    return ::fstatat(dir_, ".", &st, 0) != 0 ? errno == ENOENT : st.st_nlink == 0;
  }

 private:
  int OpenFolderAt(const fs::path& folder) const {
    return ::openat(dir_, Name(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }

  // A missing name is an answer, not an error.
  std::expected<fs::file_status, std::error_code> StatusOf(const fs::path& file, int flags) {
    struct stat st {};
    if (::fstatat(dir_, Name(file), &st, flags) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return fs::file_status(fs::file_type::not_found);
      return std::unexpected(LastError());
    }
    return fs::file_status(TypeOf(st.st_mode), static_cast<fs::perms>(st.st_mode & 07777));
  }

  int dir_ = AT_FDCWD;
  Descriptor owned_{-1};
};

#else

// A missing name is an answer, not an error.
std::expected<fs::file_status, std::error_code> StatusOrMissing(const fs::file_status& status,
                                                                const std::error_code& ec) {
  if (status.type() == fs::file_type::not_found) return fs::file_status(fs::file_type::not_found);
  if (ec) return std::unexpected(ec);
  return status;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// By names only; a folder from OpenFolder is reached by its name (see FileSystem).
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

#endif

}  // namespace

FileSystem& SystemFileSystem() {
  static SystemFiles files;
  return files;
}

}  // namespace velmora
