#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstring>
#include <fstream>

#include "tests/core/CharactersFolder.h"
#include "tests/fakes/FaultyFiles.h"

namespace velmora {
namespace {

using namespace velmora::testing;

// Reading the characters file into the roster and writing it back: sizes, damaged and
// unreadable files, and the folder it was read from.
class CharactersFileTest : public CharactersFolderTest {};

TEST_F(CharactersFileTest, FileSizeGivesWholeRecordsAndTheRestIsDroppedOnSave) {
  struct Case {
    std::optional<std::size_t> size;  // none: no file
    std::size_t rows;
    std::optional<std::size_t> sizeAfterSave;
  };
  const Case cases[] = {
      {std::nullopt, 0, std::nullopt},
      {0, 0, std::nullopt},
      {149, 0, std::nullopt},
      {300, 2, 300},
      {449, 2, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size ? static_cast<long>(*c.size) : -1L);
    fs::remove(file_);
    std::vector<std::uint8_t> bytes;
    for (std::size_t b = 0; b < c.size.value_or(0); ++b) bytes.push_back(b % 251);
    if (c.size) WriteFile(bytes);

    Roster roster;
    roster.Current().STR = 99;
    ASSERT_TRUE(Load(roster).has_value());
    EXPECT_EQ(roster.SavedCount(), c.rows);
    EXPECT_EQ(roster.Current(), CharacterType{});  // reset to all zero

    const auto saved = Save(roster);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, c.rows > 0 ? SaveOutcome::Written : SaveOutcome::Removed);
    if (c.sizeAfterSave) {
      bytes.resize(*c.sizeAfterSave);
      EXPECT_EQ(FileBytes(), bytes);
    } else {
      EXPECT_FALSE(fs::exists(file_));
    }
  }
}

TEST_F(CharactersFileTest, AnUnreadableFileIsReportedAndNeverTouchedAtClose) {
  // A folder where the file is expected cannot be read as a file.
  fs::create_directory(file_);
  Roster roster;
  const auto loaded = Load(roster);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(loaded.error().What, RosterError::Kind::Read);
  EXPECT_NE(loaded.error().Message.SourceText().find(std::strerror(EISDIR)), std::string::npos)
      << loaded.error().Message;
  EXPECT_TRUE(roster.ReadFailed());
  EXPECT_EQ(roster.SavedCount(), 0u);

  roster.Current() = Named("New", 1);
  roster.Add();
  const auto saved = Save(roster);
  ASSERT_FALSE(saved.has_value());
  EXPECT_EQ(saved.error().What, RosterError::Kind::Skipped);
  EXPECT_TRUE(fs::is_directory(file_));
}

// A FIFO in the file's place once kept the program from ever showing a window.
TEST_F(CharactersFileTest, AFifoInTheFilesPlaceIsReportedInsteadOfWaitedFor) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no FIFO that can take a file's name (FileRead tests a pipe)";
#else
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  Roster roster;
  const auto loaded = Load(roster);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(loaded.error().What, RosterError::Kind::Read);
  EXPECT_TRUE(roster.ReadFailed());
  EXPECT_EQ(fs::status(file_).type(), fs::file_type::fifo);
#endif
}

TEST_F(CharactersFileTest, AReadErrorKeepsAnExistingFileWhateverTheRosterHolds) {
  WriteRecords({Named("A", 1), Named("B", 2)});
  const std::vector<std::uint8_t> before = FileBytes();
  for (bool addOne : {false, true}) {
    FaultyFiles files;
    files.readFails = std::errc::io_error;
    Roster roster;
    ASSERT_FALSE(CharactersFile(folder_, files).Read(roster).has_value());
    if (addOne) roster.Add();
    EXPECT_FALSE(CharactersFile(folder_, files).Write(roster).has_value());
    EXPECT_EQ(files.writes + files.removes, 0);
    EXPECT_EQ(FileBytes(), before);
  }
}

// Another copy of the program may be replacing the file as this one starts: read under the
// lock its writers hold, the file is never seen half-way (on Windows, missing for a moment,
// which would start an empty roster and save it at close). A folder that cannot be locked is
// still read.
TEST_F(CharactersFileTest, TheFileIsReadUnderTheWritersLock) {
  WriteRecords({Named("A", 1), Named("B", 2)});
  for (const bool lockFails : {false, true}) {
    SCOPED_TRACE(lockFails);
    FaultyFiles files;
    if (lockFails) files.lockFails = std::errc::no_lock_available;
    Roster roster;
    ASSERT_TRUE(CharactersFile(folder_, files).Read(roster).has_value());
    EXPECT_EQ(Names(roster), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(files.readsUnderLock, std::vector<bool>{!lockFails});
    EXPECT_EQ(files.locksHeld, 0);
  }
}

TEST_F(CharactersFileTest, AFileOfMoreThan255RecordsIsShownInPartAndKept) {
  std::vector<std::uint8_t> bytes(300 * 150 + 20, 1);
  WriteFile(bytes);
  Roster roster;
  const auto loaded = Load(roster);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(roster.SavedCount(), 255u);
  EXPECT_FALSE(Save(roster).has_value());
  EXPECT_EQ(FileBytes(), bytes);
}

// The folder is held from the start: renamed while the program runs, the roster is saved
// into it, never into a new folder that took the old name.
TEST_F(CharactersFileTest, TheSaveFollowsTheFolderItWasReadFromAfterARename) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows refuses to move a folder held open (see TheHeldFolderStaysInPlace)";
#endif
  const fs::path data = folder_ / "data";
  const fs::path moved = folder_ / "moved";
  fs::create_directory(data);
  std::ofstream(data / kCharactersFileName) << std::string(150, '\x01');
  for (const int saved : {2, 0}) {
    SCOPED_TRACE(saved);
    CharactersFile characters(data);
    Roster roster;
    ASSERT_TRUE(characters.Read(roster).has_value());
    ASSERT_EQ(roster.SavedCount(), 1u);
    fs::rename(data, moved);
    fs::create_directory(data);  // a new folder takes the old name
    const auto written = characters.Write(Marked("A", saved, 5));
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(fs::is_empty(data));
    if (saved > 0) {
      const auto mark = ReadMark(moved / kCharactersFileName);
      ASSERT_TRUE(mark.has_value());
      EXPECT_EQ(mark->count, 2u);
      EXPECT_EQ(std::distance(fs::directory_iterator(moved), fs::directory_iterator()), 1);
    } else {
      EXPECT_FALSE(fs::exists(moved / kCharactersFileName));
    }
    fs::remove(data);
    fs::rename(moved, data);
    std::ofstream(data / kCharactersFileName) << std::string(150, '\x01');
  }
}

// A removed folder is said to be removed; with nothing saved there is nothing left to remove.
TEST_F(CharactersFileTest, ASaveIntoARemovedFolderSaysTheFolderIsGone) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows refuses to remove a folder held open (see TheHeldFolderStaysInPlace)";
#endif
  const fs::path data = folder_ / "data";
  fs::create_directory(data);
  CharactersFile characters(data);
  fs::remove(data);
  const auto written = characters.Write(Marked("A", 1, 1));
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().What, RosterError::Kind::Write);
  EXPECT_NE(written.error().Message.SourceText().find("удалена"), std::string::npos)
      << written.error().Message;
  EXPECT_FALSE(fs::exists(data));
  const auto removed = characters.Write(Roster());
  ASSERT_TRUE(removed.has_value());
  EXPECT_EQ(*removed, SaveOutcome::Removed);
}

TEST_F(CharactersFileTest, FailuresToWriteOrDeleteAtCloseAreReported) {
  fs::create_directories(file_ / "inside");  // a folder where the file should go
  Roster roster;
  const auto removed = Save(roster);
  ASSERT_FALSE(removed.has_value());
  EXPECT_EQ(removed.error().What, RosterError::Kind::Delete);
  EXPECT_NE(removed.error().Message.SourceText().find(kCharactersFileName), std::string::npos);

  roster.Add();
  const auto written = Save(roster);
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().What, RosterError::Kind::Write);
  EXPECT_TRUE(fs::exists(file_ / "inside"));
}

#ifdef _WIN32
// The characters file holds its folder open: Windows then refuses to rename or remove it, so
// the roster is saved where it was read from.
TEST_F(CharactersFileTest, TheHeldFolderStaysInPlace) {
  const fs::path data = folder_ / "data";
  fs::create_directory(data);
  std::ofstream(data / kCharactersFileName) << std::string(150, '\x01');
  {
    CharactersFile characters(data);
    Roster roster;
    ASSERT_TRUE(characters.Read(roster).has_value());
    std::error_code renamed, removed;
    fs::rename(data, folder_ / "moved", renamed);
    fs::remove_all(data, removed);
    EXPECT_TRUE(renamed);
    EXPECT_TRUE(removed);
    ASSERT_TRUE(characters.Write(Marked("A", 2, 5)).has_value());
    const auto mark = ReadMark(data / kCharactersFileName);
    ASSERT_TRUE(mark.has_value());
    EXPECT_EQ(mark->count, 2u);
  }
  fs::rename(data, folder_ / "moved");  // let go with the characters file
  EXPECT_TRUE(fs::exists(folder_ / "moved" / kCharactersFileName));
}
#endif

}  // namespace
}  // namespace velmora
