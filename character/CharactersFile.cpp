/*
 * Loads and saves the roster's saved characters as a flat run of fixed-size records in one file,
 * reached through a folder handle opened at construction. Read empties the roster, decodes every
 * whole record up to the limit, and sets readFailed_ when the file exists but cannot be read or
 * holds too many records. Write checks that mark first, so a file Read could not take in fully is
 * neither overwritten nor deleted. Otherwise Write removes the file when nothing is saved, or
 * encodes every saved character and replaces the file. Each failure becomes a RosterError whose
 * kind tells read, write, delete or skipped, with a message naming the file.
 */
#include "character/CharactersFile.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/FileWriter.h"

namespace velmora {

namespace {

RosterError MakeError(RosterError::Kind what, Phrase message) {
  return RosterError{what, std::move(message)};
}

// Only a missing file or folder counts as absent; every other error code is a real failure.
bool Missing(const std::error_code& ec) { return ec == std::errc::no_such_file_or_directory; }

}  // namespace

// folder_ is declared before files_, so it is already set when OpenFolder uses it; a failed open
// is kept as an error for Read and Write to report, not thrown.
CharactersFile::CharactersFile(std::filesystem::path folder, FileSystem& files)
    : folder_(std::move(folder)), files_(files.OpenFolder(folder_)) {}

std::expected<void, RosterError> CharactersFile::Read(Roster& roster) {
  roster.Clear();
  // Reset on every read so a failure from an earlier read does not outlive a later good one.
  roster.readFailed_ = false;
  const std::filesystem::path file = Path();
  // One record more than the roster holds tells a file that is too long.
  using Bytes = std::expected<std::vector<std::uint8_t>, std::error_code>;
  // With 255 allowed this is 256 records' worth of bytes, so a file holding 256 or more records
  // still shows as too long.
  const std::size_t limit = (kMaxSavedCharacters + 1) * kCharacterRecordSize;
  // Read as the writer of another copy of the program replaces it, never half-way.
  Bytes bytes = files_ ? FileWriter(**files_).Read(kCharactersFileName, limit)
                       : Bytes(std::unexpect, files_.error());
  if (!bytes) {
    // No file means an empty roster, not an error; readFailed_ stays false, so a later Write may
    // create the file.
    if (Missing(bytes.error())) return {};
    roster.readFailed_ = true;
    return std::unexpected(
        MakeError(RosterError::Kind::Read,
                  Say("CharactersFile", "Не удалось прочитать файл персонажей \"%1\": %2.")
                      .Arg(file.string())
                      .Arg(bytes.error().message())));
  }
  // Integer division drops a trailing partial record: with 150-byte records, 310 bytes give 2
  // records and the last 10 bytes are ignored.
  const std::size_t records = bytes->size() / kCharacterRecordSize;
  const std::size_t kept = std::min(records, kMaxSavedCharacters);
  for (std::size_t r = 0; r < kept; ++r) {
    const std::span<const std::uint8_t> record(bytes->data() + r * kCharacterRecordSize,
                                               kCharacterRecordSize);
    // Each record's bytes sit at r times the record size, the same order Write lays them out in,
    // so row order survives a save and reload.
    roster.Push(DecodeCharacter(record.first<kCharacterRecordSize>()));
  }
  if (records > kMaxSavedCharacters) {
    // Written by something else; saving only the first 255 would lose the others.
    roster.readFailed_ = true;
    return std::unexpected(MakeError(RosterError::Kind::Read,
                                     Say("CharactersFile",
                                         "Файл персонажей \"%1\" содержит больше 255 персонажей. "
                                         "Показаны первые 255, файл не будет изменён.")
                                         .Arg(file.string())));
  }
  return {};
}

std::expected<SaveOutcome, RosterError> CharactersFile::Write(const Roster& roster) {
  const std::filesystem::path file = Path();
  // Refuses before touching the folder, so a file that failed to read keeps its content even when
  // the roster is now empty.
  if (roster.ReadFailed()) {
    return std::unexpected(
        MakeError(RosterError::Kind::Skipped,
                  Say("CharactersFile",
                      "Файл персонажей \"%1\" не удалось прочитать при запуске, поэтому он "
                      "оставлен без изменений. Изменения списка персонажей не сохранены.")
                      .Arg(file.string())));
  }
  if (!files_) {
    // An empty roster against a folder that does not exist is already the wanted state: there is
    // no file.
    if (roster.SavedCount() == 0 && Missing(files_.error())) return SaveOutcome::Removed;
    return std::unexpected(MakeError(
        roster.SavedCount() == 0 ? RosterError::Kind::Delete : RosterError::Kind::Write,
        Say("CharactersFile", "Не удалось открыть папку \"%1\" для записи файла персонажей: %2.")
            .Arg(folder_.string())
            .Arg(files_.error().message())));
  }
  FileSystem& files = **files_;
  if (files.FolderRemoved()) {
    // The file went with its folder.
    if (roster.SavedCount() == 0) return SaveOutcome::Removed;
    return std::unexpected(
        MakeError(RosterError::Kind::Write,
                  Say("CharactersFile",
                      "Не удалось записать файл персонажей \"%1\": папка \"%2\" удалена. "
                      "Персонажи не сохранены.")
                      .Arg(file.string())
                      .Arg(folder_.string())));
  }
  FileWriter writer(files);
  if (roster.SavedCount() == 0) {
    // A non-zero error code means the removal failed; the file is then left as it was.
    if (const std::error_code ec = writer.Remove(kCharactersFileName)) {
      return std::unexpected(
          MakeError(RosterError::Kind::Delete,
                    Say("CharactersFile", "Не удалось удалить файл персонажей \"%1\": %2.")
                        .Arg(file.string())
                        .Arg(ec.message())));
    }
    return SaveOutcome::Removed;
  }

  std::vector<std::uint8_t> bytes;
  bytes.reserve(roster.SavedCount() * kCharacterRecordSize);
  // Rows go out in list order, so row i starts at byte i times the record size.
  for (std::size_t row = 0; row < roster.SavedCount(); ++row) {
    const CharacterBytes record = EncodeCharacter(roster.Saved(row));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  const auto written = writer.Replace(kCharactersFileName, bytes);
  if (written) return SaveOutcome::Written;
  const std::string reason = written.error().Code.message();
  // Replaced tells the new content already took the old file's place and only the confirmation
  // failed; without it, the previous file remains as it was.
  if (written.error().Replaced) {
    return std::unexpected(
        MakeError(RosterError::Kind::Write,
                  Say("CharactersFile",
                      "Файл персонажей \"%1\" записан, но не удалось подтвердить запись на "
                      "диск: %2.")
                      .Arg(file.string())
                      .Arg(reason)));
  }
  return std::unexpected(MakeError(RosterError::Kind::Write,
                                   Say("CharactersFile",
                                       "Не удалось записать файл персонажей \"%1\": %2. Прежний "
                                       "файл оставлен без изменений.")
                                       .Arg(file.string())
                                       .Arg(reason)));
}

}  // namespace velmora
