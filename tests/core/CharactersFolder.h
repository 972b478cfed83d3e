#pragma once
// What the roster, characters file and file writer tests share: characters to save, a
// temporary folder of their own, and a look at what a save left there.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <stdlib.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "character/CharactersFile.h"
#include "character/Roster.h"
#include "gamedb/GameDatabase.h"
#include "platform/FileWriter.h"

namespace velmora::testing {

namespace fs = std::filesystem;

inline CharacterType Named(const char* name, std::uint8_t level) {
  CharacterType c = DefaultCharacter();
  c.SetName(name);
  c.Level = level;
  return c;
}

// A roster of `count` saved characters, all named `name` with STR `mark`.
inline Roster Marked(const char* name, int count, std::uint16_t mark) {
  Roster roster;
  roster.Current() = Named(name, 1);
  roster.Current().STR = mark;
  for (int i = 0; i < count; ++i) roster.Add();
  return roster;
}

// The name and mark of a file written from Marked(), or nothing if it is not one whole roster.
struct Mark {
  std::string name;
  std::uint16_t value;
  std::size_t count;
};
// It is read as the program reads it, under the lock of the folder's writers (another process
// may be replacing it), unless the caller holds that lock itself.
inline std::optional<Mark> ReadMark(const fs::path& file, bool takeLock = true) {
  constexpr std::size_t kMaxBytes = 256 * kCharacterRecordSize;
  const auto read = takeLock ? FileWriter().Read(file, kMaxBytes)
                             : SystemFileSystem().Read(file, kMaxBytes);
  if (!read) return std::nullopt;
  const std::vector<std::uint8_t>& bytes = *read;
  if (bytes.empty() || bytes.size() % kCharacterRecordSize != 0) return std::nullopt;
  std::optional<Mark> mark;
  for (std::size_t at = 0; at < bytes.size(); at += kCharacterRecordSize) {
    CharacterBytes record;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), record.size(), record.begin());
    const CharacterType c = DecodeCharacter(record);
    if (mark && (c.GetName() != mark->name || c.STR != mark->value)) return std::nullopt;
    mark = Mark{c.GetName(), c.STR, bytes.size() / kCharacterRecordSize};
  }
  return mark;
}

// An empty folder of its own under the temporary folder.
inline fs::path NewTemporaryFolder() {
#ifdef _WIN32
  std::random_device random;
  for (;;) {
    const fs::path folder =
        fs::temp_directory_path() / ("velmora-roster-" + std::to_string(random()));
    if (fs::create_directory(folder)) return folder;
  }
#else
  std::string pattern = (fs::temp_directory_path() / "velmora-roster-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
#endif
}

// Symbolic links on Windows need a privilege (or developer mode) that a run may lack.
inline bool CanMakeLinks(const fs::path& folder) {
  std::error_code ec;
  fs::create_symlink("nowhere", folder / "probe-link", ec);
  if (ec) return false;
  fs::remove(folder / "probe-link");
  return true;
}
#define SKIP_WITHOUT_LINKS() \
  if (!CanMakeLinks(folder_)) GTEST_SKIP() << "this system lets this run make no symbolic links"

class CharactersFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildCharacterClassTable(db);
    BuildSkillTable(db);
    folder_ = NewTemporaryFolder();
    ASSERT_FALSE(folder_.empty());
    file_ = folder_ / kCharactersFileName;
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteFile(const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  void WriteRecords(std::initializer_list<CharacterType> records) {
    std::vector<std::uint8_t> bytes;
    for (const CharacterType& c : records) {
      const CharacterBytes b = EncodeCharacter(c);
      bytes.insert(bytes.end(), b.begin(), b.end());
    }
    WriteFile(bytes);
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The names in the folder, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
#ifdef _WIN32
      if (entry.path().filename() == kFolderLockName) continue;  // stays between saves
#endif
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Names(const Roster& roster) const {
    std::vector<std::string> names;
    for (std::size_t row = 0; row < roster.SavedCount(); ++row)
      names.push_back(roster.Saved(row).GetName());
    return names;
  }

  std::expected<void, RosterError> Load(Roster& roster) {
    return CharactersFile(folder_).Read(roster);
  }
  std::expected<SaveOutcome, RosterError> Save(const Roster& roster) {
    return CharactersFile(folder_).Write(roster);
  }

  GameDatabase db;
  fs::path folder_;
  fs::path file_;
};

}  // namespace velmora::testing
