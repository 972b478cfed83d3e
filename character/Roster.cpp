#include "character/Roster.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#ifndef _WIN32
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

class SystemFiles final : public RosterFiles {
 public:
  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const std::filesystem::path& file,
                                                                 std::size_t maxBytes) override {
    errno = 0;
    FileHandle f(std::fopen(file.string().c_str(), "rb"));
    if (!f) return std::unexpected(LastError());
    std::vector<std::uint8_t> bytes(maxBytes);
    errno = 0;
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f.get());
    if (std::ferror(f.get())) return std::unexpected(LastError());
    bytes.resize(got);
    return bytes;
  }

  std::error_code Write(const std::filesystem::path& file,
                        std::span<const std::uint8_t> bytes) override {
    errno = 0;
    std::FILE* raw = std::fopen(file.string().c_str(), "wb");
    if (raw == nullptr) return LastError();
    FileHandle f(raw);
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), raw) != bytes.size()) return LastError();
    if (std::fflush(raw) != 0) return LastError();
#ifndef _WIN32
    if (::fsync(::fileno(raw)) != 0) return LastError();
#endif
    errno = 0;
    if (std::fclose(f.release()) != 0) return LastError();
    return {};
  }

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
  if (roster.SavedCount() == 0) {
    std::error_code ec = files.Remove(file);
    if (ec) {
      return std::unexpected(MakeError(
          RosterError::Kind::Delete,
          "Не удалось удалить файл персонажей " + Quoted(file) + ": " + ec.message() + "."));
    }
    return SaveOutcome::Removed;
  }

  std::vector<std::uint8_t> bytes;
  bytes.reserve(roster.SavedCount() * kCharacterRecordSize);
  for (std::size_t row = 0; row < roster.SavedCount(); ++row) {
    const CharacterBytes record = EncodeCharacter(roster.Saved(row));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  // The old file is replaced only by a complete new one.
  std::filesystem::path temp = file;
  temp += ".tmp";
  std::error_code ec = files.Write(temp, bytes);
  if (!ec) ec = files.Rename(temp, file);
  if (ec) {
    files.Remove(temp);
    return std::unexpected(MakeError(RosterError::Kind::Write,
                                     "Не удалось записать файл персонажей " + Quoted(file) + ": " +
                                         ec.message() + ". Прежний файл оставлен без изменений."));
  }
  return SaveOutcome::Written;
}

}  // namespace velmora
