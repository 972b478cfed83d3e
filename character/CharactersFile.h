#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "character/Roster.h"
#include "platform/FileSystem.h"

namespace velmora {

inline constexpr char kCharactersFileName[] = "VM-Chars.dat";

struct RosterError {
  enum class Kind { Read, Write, Delete, Skipped };
  Kind What = Kind::Read;
  std::string Message;  // for the user, with the system's error text
};

// Written: the file holds the saved characters. Removed: none is saved and no file remains.
enum class SaveOutcome { Written, Removed };

// "VM-Chars.dat" in a folder: the saved characters as whole 150-byte records.
class CharactersFile {
 public:
  explicit CharactersFile(std::filesystem::path folder, FileSystem& files = SystemFileSystem())
      : folder_(std::move(folder)), files_(files) {}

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
  FileSystem& files_;
};

}  // namespace velmora
