#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "character/Roster.h"
#include "gamedb/Phrase.h"
#include "platform/FileSystem.h"

namespace velmora {

inline constexpr char kCharactersFileName[] = "VM-Chars.dat";

struct RosterError {
  enum class Kind { Read, Write, Delete, Skipped };
  Kind What = Kind::Read;
  Phrase Message;  // for the user, with the file's name and the system's error text as they are
};

// Written: the file holds the saved characters. Removed: none is saved and no file remains.
enum class SaveOutcome { Written, Removed };

// "VM-Chars.dat" in a folder: the saved characters as whole 150-byte records. The folder is
// opened when this is made and reached through that from then on, so a save lands in the
// folder the roster came from even after it was renamed.
class CharactersFile {
 public:
  explicit CharactersFile(std::filesystem::path folder, FileSystem& files = SystemFileSystem());

  // The file by the folder's name at the start, for messages.
  std::filesystem::path Path() const { return folder_ / kCharactersFileName; }

  // Resets the roster to an all-zero current character and reads the saved characters: whole
  // records, a shorter rest ignored, no file meaning none. After an error the roster holds
  // whatever could be read, and Write will not touch the file.
  std::expected<void, RosterError> Read(Roster& roster);

  // Writes the saved characters, or deletes the file when none is saved. The old file is
  // replaced only by a complete new one (see FileWriter).
  std::expected<SaveOutcome, RosterError> Write(const Roster& roster);

 private:
  std::filesystem::path folder_;
  std::expected<std::unique_ptr<FileSystem>, std::error_code> files_;
};

}  // namespace velmora
