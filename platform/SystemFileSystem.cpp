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
#include <windows.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/FileRead.h"
#include "platform/Win32Error.h"
#endif

namespace velmora {

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
std::error_code LastError() {
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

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

// A handle closed on every path out.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (Valid()) ::CloseHandle(h_);
  }
  HANDLE Get() const { return h_; }
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE Release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }
  // Closes now, reporting what closing says.
  std::error_code Close() {
    const HANDLE h = std::exchange(h_, INVALID_HANDLE_VALUE);
    return ::CloseHandle(h) ? std::error_code() : LastWin32Error();
  }

 private:
  HANDLE h_;
};

class FolderLock final : public FileSystem::Lock {
 public:
  explicit FolderLock(HANDLE file) : file_(file) {}
  ~FolderLock() override {
    OVERLAPPED whole{};
    ::UnlockFileEx(file_.Get(), 0, MAXDWORD, MAXDWORD, &whole);
  }

 private:
  Handle file_;
};

// A folder of the file system, held open without delete sharing: Windows then refuses to
// rename, move or remove it while this lives, so its name keeps reaching the same folder.
class HeldFolder final : public FileSystem {
 public:
  HeldFolder(std::unique_ptr<FileSystem> named, HANDLE folder)
      : named_(std::move(named)), folder_(folder) {}

  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const fs::path& file,
                                                                 std::size_t maxBytes) override {
    return named_->Read(file, maxBytes);
  }
  std::expected<fs::file_status, std::error_code> LinkStatus(const fs::path& file) override {
    return named_->LinkStatus(file);
  }
  std::expected<fs::file_status, std::error_code> Status(const fs::path& file) override {
    return named_->Status(file);
  }
  std::expected<fs::path, std::error_code> ReadLink(const fs::path& link) override {
    return named_->ReadLink(link);
  }
  std::expected<std::vector<fs::path>, std::error_code> List(const fs::path& folder) override {
    return named_->List(folder);
  }
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const fs::path& folder) override {
    return named_->LockFolder(folder);
  }
  std::error_code WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<fs::perms> permissions) override {
    return named_->WriteNew(file, bytes, permissions);
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    return named_->Rename(from, to);
  }
  std::error_code SyncFolder(const fs::path& folder) override { return named_->SyncFolder(folder); }
  std::error_code Remove(const fs::path& file) override { return named_->Remove(file); }

  bool FolderRemoved() override {
    FILE_STANDARD_INFO info{};
    return ::GetFileInformationByHandleEx(folder_.Get(), FileStandardInfo, &info, sizeof info) &&
           info.DeletePending;
  }

 private:
  std::unique_ptr<FileSystem> named_;
  Handle folder_;
};

// By names, always wide ones: a narrow name would lose letters outside the ANSI code page.
class SystemFiles final : public FileSystem {
 public:
  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const fs::path& file,
                                                                 std::size_t maxBytes) override {
    // Regular files only: a pipe or a device in the file's place is reported, not waited for.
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

  // A byte-range lock on a lock file in the folder; it stays between saves, since a removed
  // lock file would let a waiting writer and a new one lock two different files.
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const fs::path& folder) override {
    const fs::path name = folder / kFolderLockName;
    Handle file(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (!file.Valid()) return std::unexpected(LastWin32Error());
    OVERLAPPED whole{};
    // Waits while another process holds it.
    if (!::LockFileEx(file.Get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole))
      return std::unexpected(LastWin32Error());
    return std::make_unique<FolderLock>(file.Release());
  }

  std::error_code WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<fs::perms>) override {
    // CREATE_NEW refuses any existing name, a link included. The file takes the access list
    // the folder hands down; the old file's read-only mark is not copied, as it would stop
    // the next save from replacing the file.
    Handle out(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out.Valid()) return LastWin32Error();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const auto ask = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
      DWORD written = 0;
      if (!::WriteFile(out.Get(), bytes.data() + done, ask, &written, nullptr))
        return LastWin32Error();
      done += written;
    }
    if (!::FlushFileBuffers(out.Get())) return LastWin32Error();
    return out.Close();
  }

  // Atomic on one volume, whether or not `to` exists; the write-through flag returns only
  // once the new name is on the disk, so there is no folder to flush afterwards.
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    constexpr int kTries = 40;
    for (int attempt = 1;; ++attempt) {
      if (::MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
      const DWORD error = ::GetLastError();
      std::error_code ec;
      if (fs::is_directory(to, ec)) return std::make_error_code(std::errc::is_a_directory);
      // Another program (a virus scanner, a reader without delete sharing) may hold the old
      // file open for a moment.
      const bool busy = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                        error == ERROR_LOCK_VIOLATION;
      if (!busy || attempt == kTries) return Win32Error(error);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  std::error_code SyncFolder(const fs::path&) override { return {}; }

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

  std::expected<std::unique_ptr<FileSystem>, std::error_code> OpenFolder(
      const fs::path& folder) override {
    // Sharing reads and writes but not deletion: that is what keeps the folder in its place.
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    Handle held(::CreateFileW(name.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!held.Valid()) return std::unexpected(LastWin32Error());
    auto named = FileSystem::OpenFolder(folder);
    if (!named) return std::unexpected(named.error());
    return std::make_unique<HeldFolder>(std::move(*named), held.Release());
  }
};

#endif

}  // namespace

FileSystem& SystemFileSystem() {
  static SystemFiles files;
  return files;
}

}  // namespace velmora
