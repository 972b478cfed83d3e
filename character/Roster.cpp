#include "character/Roster.h"

#include "gamedb/FileRead.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

std::error_code LastError() {
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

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

class FolderLock final : public RosterFiles::Lock {
 public:
  explicit FolderLock(int fd) : fd_(fd) {}  // closing the descriptor releases the lock

 private:
  Descriptor fd_;
};

int OpenFolder(const std::filesystem::path& folder) {
  return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}
#endif

class SystemFiles final : public RosterFiles {
 public:
  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const std::filesystem::path& file,
                                                                 std::size_t maxBytes) override {
    // Regular files only: a FIFO in the file's place is reported instead of waited for.
    return ReadDataFilePrefix(file, maxBytes);
  }

#ifndef _WIN32
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const std::filesystem::path& folder) override {
    Descriptor fd(OpenFolder(folder));
    if (!fd.Valid()) return std::unexpected(LastError());
    while (::flock(fd.Get(), LOCK_EX) != 0) {
      if (errno != EINTR) return std::unexpected(LastError());
    }
    return std::make_unique<FolderLock>(fd.Release());
  }

  std::error_code WriteNew(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<std::filesystem::perms> permissions) override {
    // O_EXCL refuses any existing name, a link included; O_NOFOLLOW says so twice.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.Valid()) return LastError();
    if (permissions &&
        ::fchmod(fd.Get(), static_cast<mode_t>(*permissions & std::filesystem::perms::mask)) != 0)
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

  std::error_code SyncFolder(const std::filesystem::path& folder) override {
    Descriptor fd(OpenFolder(folder));
    if (!fd.Valid()) return LastError();
    if (::fsync(fd.Get()) != 0) return LastError();
    return fd.Close();
  }
#else
  // No folder lock or folder flush here; the exclusive creation still holds.
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const std::filesystem::path&) override {
    return std::make_unique<Lock>();
  }

  std::error_code WriteNew(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<std::filesystem::perms> permissions) override {
    errno = 0;
    // Wide names: a narrow one would lose characters outside the ANSI code page.
    std::FILE* raw = ::_wfopen(file.c_str(), L"wbx");
    if (raw == nullptr) return LastError();
    FileHandle f(raw);
    if (std::fwrite(bytes.data(), 1, bytes.size(), raw) != bytes.size()) return LastError();
    if (std::fflush(raw) != 0) return LastError();
    if (std::fclose(f.release()) != 0) return LastError();
    std::error_code ec;
    if (permissions) std::filesystem::permissions(file, *permissions, ec);
    return ec;
  }

  std::error_code SyncFolder(const std::filesystem::path&) override { return {}; }
#endif

  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return ec;
  }

  std::error_code Remove(const std::filesystem::path& file) override {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (ec) return ec;
    if (status.type() == std::filesystem::file_type::directory)
      return std::make_error_code(std::errc::is_a_directory);
    std::filesystem::remove(file, ec);
    return ec;
  }
};

std::string Quoted(const std::filesystem::path& file) {
  std::string text(1, '"');
  text.append(file.string()).push_back('"');
  return text;
}

RosterError MakeError(RosterError::Kind what, std::string message) {
  return RosterError{what, std::move(message)};
}

}  // namespace

RosterFiles& SystemRosterFiles() {
  static SystemFiles files;
  return files;
}

const CharacterType& Roster::Saved(std::size_t row) const {
  static const CharacterType kEmpty{};
  return row < SavedCount() ? chars_[row + 1] : kEmpty;
}

bool Roster::Add() {
  if (SavedCount() >= kMaxSavedCharacters) return false;
  chars_.push_back(chars_[0]);
  return true;
}

bool Roster::SaveOver(std::size_t row) {
  if (row >= SavedCount()) return false;
  chars_[row + 1] = chars_[0];
  return true;
}

bool Roster::Delete(std::size_t row) {
  if (row >= SavedCount()) return false;
  chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(row + 1));
  return true;
}

bool Roster::Load(std::size_t row) {
  if (row >= SavedCount()) return false;
  chars_[0] = chars_[row + 1];
  return true;
}

std::expected<void, RosterError> LoadRoster(Roster& roster, const std::filesystem::path& folder,
                                            RosterFiles& files) {
  roster.chars_.assign(1, CharacterType{});
  roster.readFailed_ = false;
  const std::filesystem::path file = folder / kCharactersFileName;
  // One record more than the roster holds tells a file that is too long.
  auto bytes = files.Read(file, (kMaxSavedCharacters + 1) * kCharacterRecordSize);
  if (!bytes) {
    if (bytes.error() == std::errc::no_such_file_or_directory) return {};
    roster.readFailed_ = true;
    return std::unexpected(
        MakeError(RosterError::Kind::Read, "Не удалось прочитать файл персонажей " + Quoted(file) +
                                               ": " + bytes.error().message() + "."));
  }
  const std::size_t records = bytes->size() / kCharacterRecordSize;
  const std::size_t kept = std::min(records, kMaxSavedCharacters);
  for (std::size_t r = 0; r < kept; ++r) {
    const std::span<const std::uint8_t> record(bytes->data() + r * kCharacterRecordSize,
                                               kCharacterRecordSize);
    roster.chars_.push_back(DecodeCharacter(record.first<kCharacterRecordSize>()));
  }
  if (records > kMaxSavedCharacters) {
    // Written by something else; saving only the first 255 would lose the others.
    roster.readFailed_ = true;
    return std::unexpected(MakeError(RosterError::Kind::Read,
                                     "Файл персонажей " + Quoted(file) +
                                         " содержит больше 255 персонажей. Показаны первые 255, "
                                         "файл не будет изменён."));
  }
  return {};
}

namespace {

// Where a save must write: the file itself, or the file its links lead to.
std::expected<std::filesystem::path, std::error_code> LinkTarget(std::filesystem::path file) {
  constexpr int kMaxLinks = 40;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return file;
    const std::filesystem::path next = std::filesystem::read_symlink(file, ec);
    if (ec) return std::unexpected(ec);
    file = next.is_absolute() ? next : (file.parent_path() / next).lexically_normal();
  }
  return std::unexpected(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  return suffix;
}

// Temporary files of earlier saves: with the folder locked no save is writing one, so any
// that remains was left by a save that was killed.
void RemoveStaleTemporaries(const std::filesystem::path& folder, RosterFiles& files) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
  std::vector<std::filesystem::path> stale;
  for (; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with(kCharactersTempPrefix))
      stale.push_back(it->path());
  }
  for (const std::filesystem::path& file : stale) files.Remove(file);
}

// The new file under a fresh name in the folder; a name that is taken, by a file or a planted
// link, is never opened but passed over.
std::expected<std::filesystem::path, std::error_code> WriteTemporary(
    const std::filesystem::path& folder, std::span<const std::uint8_t> bytes,
    std::optional<std::filesystem::perms> permissions, RosterFiles& files) {
  constexpr int kNameTries = 16;
  std::error_code ec;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const std::filesystem::path temp = folder / (kCharactersTempPrefix + RandomSuffix());
    ec = files.WriteNew(temp, bytes, permissions);
    if (!ec) return temp;
    if (ec == std::errc::file_exists) continue;
    files.Remove(temp);
    return std::unexpected(ec);
  }
  return std::unexpected(ec);
}

}  // namespace

std::expected<SaveOutcome, RosterError> SaveRoster(const Roster& roster,
                                                   const std::filesystem::path& folder,
                                                   RosterFiles& files) {
  const std::filesystem::path file = folder / kCharactersFileName;
  if (roster.ReadFailed()) {
    return std::unexpected(
        MakeError(RosterError::Kind::Skipped,
                  "Файл персонажей " + Quoted(file) +
                      " не удалось прочитать при запуске, поэтому он оставлен без изменений. "
                      "Изменения списка персонажей не сохранены."));
  }
  const auto writeError = [&file](const std::error_code& ec) {
    return std::unexpected(MakeError(RosterError::Kind::Write,
                                     "Не удалось записать файл персонажей " + Quoted(file) + ": " +
                                         ec.message() + ". Прежний файл оставлен без изменений."));
  };

  if (roster.SavedCount() == 0) {
    auto lock = files.LockFolder(folder);
    std::error_code ec = lock ? files.Remove(file) : lock.error();
    if (ec) {
      return std::unexpected(MakeError(
          RosterError::Kind::Delete,
          "Не удалось удалить файл персонажей " + Quoted(file) + ": " + ec.message() + "."));
    }
    RemoveStaleTemporaries(folder, files);
    return SaveOutcome::Removed;
  }

  std::vector<std::uint8_t> bytes;
  bytes.reserve(roster.SavedCount() * kCharacterRecordSize);
  for (std::size_t row = 0; row < roster.SavedCount(); ++row) {
    const CharacterBytes record = EncodeCharacter(roster.Saved(row));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }

  const auto target = LinkTarget(file);
  if (!target) return writeError(target.error());
  const std::filesystem::path targetFolder = target->parent_path();
  auto lock = files.LockFolder(targetFolder);
  if (!lock) return writeError(lock.error());
  RemoveStaleTemporaries(targetFolder, files);

  std::optional<std::filesystem::perms> permissions;
  std::error_code ec;
  const std::filesystem::file_status old = std::filesystem::status(*target, ec);
  if (std::filesystem::is_regular_file(old)) permissions = old.permissions();

  // The old file is replaced only by a complete new one.
  const auto temp = WriteTemporary(targetFolder, bytes, permissions, files);
  if (!temp) return writeError(temp.error());
  if ((ec = files.Rename(*temp, *target))) {
    files.Remove(*temp);
    return writeError(ec);
  }
  if ((ec = files.SyncFolder(targetFolder))) {
    return std::unexpected(
        MakeError(RosterError::Kind::Write,
                  "Файл персонажей " + Quoted(file) +
                      " записан, но не удалось подтвердить запись на диск: " + ec.message() + "."));
  }
  return SaveOutcome::Written;
}

}  // namespace velmora
