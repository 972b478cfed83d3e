#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "character/Roster.h"
#include "character/StatFormulas.h"
#include "gamedb/Cp1251.h"
#include "gamedb/InitUnit.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

CharacterType Named(const char* name, std::uint8_t level) {
  CharacterType c = DefaultCharacter();
  c.SetName(name);
  c.Level = level;
  return c;
}

// The real file system, with one operation made to fail on request.
class FaultyFiles final : public RosterFiles {
 public:
  std::optional<std::errc> readFails, writeFails, renameFails;
  int writes = 0, removes = 0;

  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const fs::path& file,
                                                                 std::size_t max) override {
    if (readFails) return std::unexpected(std::make_error_code(*readFails));
    return SystemRosterFiles().Read(file, max);
  }
  std::error_code Write(const fs::path& file, std::span<const std::uint8_t> bytes) override {
    ++writes;
    if (writeFails) {
      // The disk fills up half-way through the temporary file.
      SystemRosterFiles().Write(file, bytes.first(bytes.size() / 2));
      return std::make_error_code(*writeFails);
    }
    return SystemRosterFiles().Write(file, bytes);
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    if (renameFails) return std::make_error_code(*renameFails);
    return SystemRosterFiles().Rename(from, to);
  }
  std::error_code Remove(const fs::path& file) override {
    ++removes;
    return SystemRosterFiles().Remove(file);
  }
};

class RosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildCharacterClassTable();
    BuildSkillTable();
    std::string pattern = (fs::temp_directory_path() / "velmora-roster-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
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
  std::vector<std::string> Names(const Roster& roster) const {
    std::vector<std::string> names;
    for (std::size_t row = 0; row < roster.SavedCount(); ++row)
      names.push_back(roster.Saved(row).GetName());
    return names;
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(RosterTest, FileSizeGivesWholeRecordsAndTheRestIsDroppedOnSave) {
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
    ASSERT_TRUE(LoadRoster(roster, folder_).has_value());
    EXPECT_EQ(roster.SavedCount(), c.rows);
    EXPECT_EQ(roster.Current(), CharacterType{});  // reset to all zero

    const auto saved = SaveRoster(roster, folder_);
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

TEST_F(RosterTest, AddSaveOverLoadAndDelete) {
  Roster roster;
  roster.Current() = Named("A", 1);
  EXPECT_TRUE(roster.Add());
  EXPECT_TRUE(roster.Add());  // no check for duplicates
  EXPECT_EQ(roster.Saved(0), roster.Saved(1));
  roster.Current() = Named("B", 2);
  EXPECT_TRUE(roster.SaveOver(1));
  roster.Current() = Named("C", 3);
  EXPECT_TRUE(roster.Add());
  EXPECT_EQ(Names(roster), (std::vector<std::string>{"A", "B", "C"}));

  // Rows outside the list do nothing.
  EXPECT_FALSE(roster.SaveOver(3));
  EXPECT_FALSE(roster.Delete(3));
  EXPECT_FALSE(roster.Load(3));
  EXPECT_EQ(roster.Saved(3), CharacterType{});

  EXPECT_TRUE(roster.Delete(1));
  EXPECT_EQ(Names(roster), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(roster.Current().GetName(), "C");  // the current character stays
  EXPECT_TRUE(roster.Load(0));
  EXPECT_EQ(roster.Current(), roster.Saved(0));

  ASSERT_TRUE(SaveRoster(roster, folder_).has_value());
  Roster again;
  ASSERT_TRUE(LoadRoster(again, folder_).has_value());
  EXPECT_EQ(Names(again), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(again.Saved(1).Level, 3);
}

TEST_F(RosterTest, TheRosterHolds255AndRefusesMore) {
  Roster roster;
  for (int n = 0; n < 255; ++n) {
    roster.Current() = Named("Hero", static_cast<std::uint8_t>(n % 150 + 1));
    roster.Current().STR = static_cast<std::uint16_t>(n);
    ASSERT_TRUE(roster.Add());
  }
  roster.Current() = Named("One too many", 1);
  EXPECT_FALSE(roster.Add());
  EXPECT_EQ(roster.SavedCount(), 255u);
  EXPECT_EQ(roster.Saved(254).STR, 254);

  ASSERT_TRUE(SaveRoster(roster, folder_).has_value());
  EXPECT_EQ(fs::file_size(file_), 255u * 150);
  Roster again;
  ASSERT_TRUE(LoadRoster(again, folder_).has_value());
  EXPECT_EQ(again.Chars().size(), 256u);
  for (std::size_t row = 0; row < 255; ++row) ASSERT_EQ(again.Saved(row), roster.Saved(row));
}

TEST_F(RosterTest, DamagedRecordsLoadShowAndSaveBackUnchanged) {
  std::vector<std::uint8_t> original;
  std::mt19937 random(7);
  for (int r = 0; r < 6; ++r) {
    CharacterBytes b;
    for (std::uint8_t& x : b) x = static_cast<std::uint8_t>(random());
    const std::uint8_t damage[6][5] = {// class, level, sword rank, magic rank, name length
                                       {0, 0, 0, 11, 255},    {200, 255, 11, 0, 21},
                                       {7, 151, 255, 255, 0}, {1, 1, 1, 1, 20},
                                       {6, 150, 10, 10, 254}, {255, 0, 0, 0, 255}};
    b[21] = damage[r][0];
    b[22] = damage[r][1];
    b[24] = damage[r][2];
    b[25] = damage[r][3];
    b[0] = damage[r][4];
    original.insert(original.end(), b.begin(), b.end());
  }
  WriteFile(original);

  Roster roster;
  ASSERT_TRUE(LoadRoster(roster, folder_).has_value());
  ASSERT_EQ(roster.SavedCount(), 6u);
  for (std::size_t row = 0; row < 6; ++row) {
    ASSERT_TRUE(roster.Load(row));
    CharacterType& c = roster.Current();
    EXPECT_LE(Utf8Length(c.GetName()), 20u);
    const CharacterFigures figures = RecalculateCharacter(c);
    const DerivedSet expected = DerivedValues(c.ShownClass(), c.STR, c.INT, c.DEX);
    EXPECT_EQ(figures.Derived, expected);
    EXPECT_LE(c.SlotCount[1], 18);
    EXPECT_LE(c.SlotCount[3], 10);
  }
  ASSERT_TRUE(SaveRoster(roster, folder_).has_value());
  EXPECT_EQ(FileBytes(), original);
}

TEST_F(RosterTest, AnUnreadableFileIsReportedAndNeverTouchedAtClose) {
  // A folder where the file is expected cannot be read as a file.
  fs::create_directory(file_);
  Roster roster;
  const auto loaded = LoadRoster(roster, folder_);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(loaded.error().What, RosterError::Kind::Read);
  EXPECT_NE(loaded.error().Message.find(std::strerror(EISDIR)), std::string::npos)
      << loaded.error().Message;
  EXPECT_TRUE(roster.ReadFailed());
  EXPECT_EQ(roster.SavedCount(), 0u);

  roster.Current() = Named("New", 1);
  roster.Add();
  const auto saved = SaveRoster(roster, folder_);
  ASSERT_FALSE(saved.has_value());
  EXPECT_EQ(saved.error().What, RosterError::Kind::Skipped);
  EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(RosterTest, AReadErrorKeepsAnExistingFileWhateverTheRosterHolds) {
  WriteRecords({Named("A", 1), Named("B", 2)});
  const std::vector<std::uint8_t> before = FileBytes();
  for (bool addOne : {false, true}) {
    FaultyFiles files;
    files.readFails = std::errc::io_error;
    Roster roster;
    ASSERT_FALSE(LoadRoster(roster, folder_, files).has_value());
    if (addOne) roster.Add();
    EXPECT_FALSE(SaveRoster(roster, folder_, files).has_value());
    EXPECT_EQ(files.writes + files.removes, 0);
    EXPECT_EQ(FileBytes(), before);
  }
}

TEST_F(RosterTest, AFileOfMoreThan255RecordsIsShownInPartAndKept) {
  std::vector<std::uint8_t> bytes(300 * 150 + 20, 1);
  WriteFile(bytes);
  Roster roster;
  const auto loaded = LoadRoster(roster, folder_);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(roster.SavedCount(), 255u);
  EXPECT_FALSE(SaveRoster(roster, folder_).has_value());
  EXPECT_EQ(FileBytes(), bytes);
}

TEST_F(RosterTest, AFailedSaveLeavesThePreviousFileWhole) {
  WriteRecords({Named("A", 1), Named("B", 2)});
  const std::vector<std::uint8_t> before = FileBytes();
  Roster roster;
  ASSERT_TRUE(LoadRoster(roster, folder_).has_value());
  roster.Current() = Named("C", 3);
  roster.Add();
  fs::path temp = file_;
  temp += ".tmp";

  {  // the disk fills up while the new file is written
    FaultyFiles files;
    files.writeFails = std::errc::no_space_on_device;
    const auto saved = SaveRoster(roster, folder_, files);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().What, RosterError::Kind::Write);
    EXPECT_NE(saved.error().Message.find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_FALSE(fs::exists(temp));
  }
  {  // the new file cannot replace the old one
    FaultyFiles files;
    files.renameFails = std::errc::permission_denied;
    ASSERT_FALSE(SaveRoster(roster, folder_, files).has_value());
    EXPECT_EQ(FileBytes(), before);
    EXPECT_FALSE(fs::exists(temp));
  }
  {  // the temporary file cannot be created: a folder stands in its place
    fs::create_directory(temp);
    ASSERT_FALSE(SaveRoster(roster, folder_).has_value());
    EXPECT_EQ(FileBytes(), before);
    fs::remove(temp);
  }
  ASSERT_TRUE(SaveRoster(roster, folder_).has_value());
  EXPECT_EQ(FileBytes().size(), 3u * 150);
  EXPECT_FALSE(fs::exists(temp));
}

TEST_F(RosterTest, FailuresToWriteOrDeleteAtCloseAreReported) {
  fs::create_directories(file_ / "inside");  // a folder where the file should go
  Roster roster;
  const auto removed = SaveRoster(roster, folder_);
  ASSERT_FALSE(removed.has_value());
  EXPECT_EQ(removed.error().What, RosterError::Kind::Delete);
  EXPECT_NE(removed.error().Message.find(kCharactersFileName), std::string::npos);

  roster.Add();
  const auto written = SaveRoster(roster, folder_);
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().What, RosterError::Kind::Write);
  EXPECT_TRUE(fs::exists(file_ / "inside"));
}

}  // namespace
}  // namespace velmora
