#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "character/CharacterRecord.h"

namespace velmora {

inline constexpr std::size_t kMaxSavedCharacters = 255;
inline constexpr char kCharactersFileName[] = "VM-Chars.dat";
inline constexpr char kRosterFullMessage[] =
    "Список персонажей заполнен: сохранить можно не больше 255 персонажей.";

// The file operations the roster needs, so that tests can make them fail.
class RosterFiles {
 public:
  virtual ~RosterFiles() = default;
  // At most maxBytes from the start of the file; a missing file gives no_such_file_or_directory.
  virtual std::expected<std::vector<std::uint8_t>, std::error_code> Read(
      const std::filesystem::path& file, std::size_t maxBytes) = 0;
  // Creates or truncates the file, writes the bytes and flushes them to the disk.
  virtual std::error_code Write(const std::filesystem::path& file,
                                std::span<const std::uint8_t> bytes) = 0;
  // Replaces `to` with `from`.
  virtual std::error_code Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  // Deletes a file; a missing file is no error, a folder is never deleted.
  virtual std::error_code Remove(const std::filesystem::path& file) = 0;
};

// The real file system.
RosterFiles& SystemRosterFiles();

struct RosterError {
  enum class Kind { Read, Write, Delete, Skipped };
  Kind What = Kind::Read;
  std::string Message;  // for the user, with the system's error text
};

// Written: the file holds the saved characters. Removed: none is saved and no file remains.
enum class SaveOutcome { Written, Removed };

// The roster Chars: slot 0 is the current character, slots 1..n the saved characters. The
// list row i (from 0) shows slot i + 1; the operations below take list rows.
class Roster {
 public:
  Roster() : chars_(1) {}

  CharacterType& Current() { return chars_[0]; }
  const CharacterType& Current() const { return chars_[0]; }
  const std::vector<CharacterType>& Chars() const { return chars_; }
  std::size_t SavedCount() const { return chars_.size() - 1; }
  // The saved character of a list row; the empty record outside the list.
  const CharacterType& Saved(std::size_t row) const;

  // Appends a copy of the current character; false when 255 are saved already (nothing
  // changes; show kRosterFullMessage).
  bool Add();
  // Copies the current character over the saved one; false for a row outside the list.
  bool SaveOver(std::size_t row);
  // Removes a saved character; the current character stays as it is.
  bool Delete(std::size_t row);
  // Copies a saved character over the current one.
  bool Load(std::size_t row);

  // Set when the characters file existed but could not be read: it is then left alone.
  bool ReadFailed() const { return readFailed_; }

 private:
  friend std::expected<void, RosterError> LoadRoster(Roster&, const std::filesystem::path&,
                                                     RosterFiles&);
  std::vector<CharacterType> chars_;
  bool readFailed_ = false;
};

// Resets the roster to an all-zero current character and reads the saved characters from
// "VM-Chars.dat" in the folder: whole 150-byte records, a shorter rest ignored, no file
// meaning none. After an error the roster holds whatever could be read, and SaveRoster will
// not touch the file.
std::expected<void, RosterError> LoadRoster(Roster& roster, const std::filesystem::path& folder,
                                            RosterFiles& files = SystemRosterFiles());

// Writes the saved characters to "VM-Chars.dat" in the folder through a temporary file that
// replaces the old one only when complete, or deletes the file when none is saved.
std::expected<SaveOutcome, RosterError> SaveRoster(const Roster& roster,
                                                   const std::filesystem::path& folder,
                                                   RosterFiles& files = SystemRosterFiles());

}  // namespace velmora
