#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "character/CharacterRecord.h"

namespace velmora {

inline constexpr std::size_t kMaxSavedCharacters = 255;
inline constexpr char kCharactersFileName[] = "VM-Chars.dat";
// Temporary files of a save are named this followed by a random suffix.
inline constexpr char kCharactersTempPrefix[] = "VM-Chars.dat.tmp.";
inline constexpr char kRosterFullMessage[] =
    "Список персонажей заполнен: сохранить можно не больше 255 персонажей.";

// The file operations the roster needs, so that tests can make them fail.
class RosterFiles {
 public:
  // Held while it exists.
  class Lock {
   public:
    virtual ~Lock() = default;
  };

  virtual ~RosterFiles() = default;
  // At most maxBytes from the start of the file; a missing file gives no_such_file_or_directory.
  virtual std::expected<std::vector<std::uint8_t>, std::error_code> Read(
      const std::filesystem::path& file, std::size_t maxBytes) = 0;
  // An exclusive lock on the folder that every save of the characters file takes; waits while
  // another process holds it.
  virtual std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const std::filesystem::path& folder) = 0;
  // Creates a new file, never an existing name and never through a link (file_exists then),
  // writes the bytes and flushes them to the disk. Without `permissions` the file gets the
  // usual ones of a new file.
  virtual std::error_code WriteNew(const std::filesystem::path& file,
                                   std::span<const std::uint8_t> bytes,
                                   std::optional<std::filesystem::perms> permissions) = 0;
  // Replaces `to` with `from`.
  virtual std::error_code Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  // Flushes the folder's entries (a rename) to the disk.
  virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
  // Deletes a file or a link; a missing file is no error, a folder is never deleted.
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

// Writes the saved characters to "VM-Chars.dat" in the folder, or deletes the file when none
// is saved. The new roster goes into a temporary file of its own beside the file (beside the
// file a link points to, leaving the link in place), with the old file's permissions, and
// replaces the old file only when complete; the folder lock keeps concurrent saves apart, and
// temporary files left by an interrupted save are removed.
std::expected<SaveOutcome, RosterError> SaveRoster(const Roster& roster,
                                                   const std::filesystem::path& folder,
                                                   RosterFiles& files = SystemRosterFiles());

}  // namespace velmora
