#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>

#include <chrono>
#include <cstdlib>
#else
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <utility>

#include "character/CharactersFile.h"
#include "character/Roster.h"
#include "character/StatFormulas.h"
#include "gamedb/Cp1251.h"
#include "gamedb/GameDatabase.h"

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
class FaultyFiles final : public FileSystem {
 public:
  std::optional<std::errc> readFails, linkStatusFails, readLinkFails, statusFails, listFails,
      lockFails, createFails, writeFails, renameFails, syncFails;
  // Before the first new file is created, a link to this file is planted at its name.
  std::optional<fs::path> plantLinkTo;
  // The save is killed once its new file is written, before it replaces the old one.
  bool killAfterWrite = false;
  int writes = 0, removes = 0;
  std::vector<fs::path> newFiles;

  std::expected<std::vector<std::uint8_t>, std::error_code> Read(const fs::path& file,
                                                                 std::size_t max) override {
    if (readFails) return std::unexpected(std::make_error_code(*readFails));
    return SystemFileSystem().Read(file, max);
  }
  std::expected<fs::file_status, std::error_code> LinkStatus(const fs::path& file) override {
    if (linkStatusFails) return std::unexpected(std::make_error_code(*linkStatusFails));
    return SystemFileSystem().LinkStatus(file);
  }
  std::expected<fs::file_status, std::error_code> Status(const fs::path& file) override {
    if (statusFails) return std::unexpected(std::make_error_code(*statusFails));
    return SystemFileSystem().Status(file);
  }
  std::expected<fs::path, std::error_code> ReadLink(const fs::path& link) override {
    if (readLinkFails) return std::unexpected(std::make_error_code(*readLinkFails));
    return SystemFileSystem().ReadLink(link);
  }
  std::expected<std::vector<fs::path>, std::error_code> List(const fs::path& folder) override {
    if (listFails) return std::unexpected(std::make_error_code(*listFails));
    return SystemFileSystem().List(folder);
  }
  std::expected<std::unique_ptr<Lock>, std::error_code> LockFolder(
      const fs::path& folder) override {
    if (lockFails) return std::unexpected(std::make_error_code(*lockFails));
    return SystemFileSystem().LockFolder(folder);
  }
  std::error_code WriteNew(const fs::path& file, std::span<const std::uint8_t> bytes,
                           std::optional<fs::perms> permissions) override {
    ++writes;
    newFiles.push_back(file);
    if (createFails) return std::make_error_code(*createFails);
    if (plantLinkTo) {
      fs::create_symlink(*std::exchange(plantLinkTo, std::nullopt), file);
    }
    if (writeFails) {
      // The disk fills up half-way through the new file.
      SystemFileSystem().WriteNew(file, bytes.first(bytes.size() / 2), permissions);
      return std::make_error_code(*writeFails);
    }
    const std::error_code ec = SystemFileSystem().WriteNew(file, bytes, permissions);
#ifdef _WIN32
    if (killAfterWrite) ::TerminateProcess(::GetCurrentProcess(), 9);
#else
    if (killAfterWrite) ::raise(SIGKILL);
#endif
    return ec;
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    if (renameFails) return std::make_error_code(*renameFails);
    return SystemFileSystem().Rename(from, to);
  }
  std::error_code SyncFolder(const fs::path& folder) override {
    if (syncFails) return std::make_error_code(*syncFails);
    return SystemFileSystem().SyncFolder(folder);
  }
  std::error_code Remove(const fs::path& file) override {
    ++removes;
    return SystemFileSystem().Remove(file);
  }
};

// A roster of `count` saved characters, all named `name` with STR `mark`.
Roster Marked(const char* name, int count, std::uint16_t mark) {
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
std::optional<Mark> ReadMark(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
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

// Saves `count` characters named `own` again and again, each time with the next mark, and
// looks at the file after every save: 0 if every save landed whole and in order.
int SaveRepeatedly(const fs::path& folder, const char* own, int count) {
  constexpr int kSaves = 100;
  Roster roster = Marked(own, count, 0);
  int lastOther = -1;
  for (int i = 0; i < kSaves; ++i) {
    roster.Current().STR = static_cast<std::uint16_t>(i);
    for (int row = 0; row < count; ++row) roster.SaveOver(static_cast<std::size_t>(row));
    const auto saved = CharactersFile(folder).Write(roster);
    if (!saved || *saved != SaveOutcome::Written) return 1;
    const auto mark = ReadMark(folder / kCharactersFileName);
    if (!mark) return 2;
    if (mark->name == own) {
      if (mark->value != i || mark->count != static_cast<std::size_t>(count)) return 3;
    } else {
      if (mark->value < lastOther) return 4;
      lastOther = mark->value;
    }
  }
  return 0;
}

#ifdef _WIN32
// Windows has no fork: a second process is this program again, told its job by the variable
// ("role|folder"), which does the job and ends before any test runs.
constexpr wchar_t kChildVariable[] = L"VELMORA_ROSTER_CHILD";

int RunChildJob(const std::wstring& job) {
  const std::size_t bar = job.find(L'|');
  const std::wstring role = job.substr(0, bar);
  const fs::path folder = job.substr(bar + 1);
  if (role == L"race") return SaveRepeatedly(folder, "Child", 3);
  if (role == L"save") return CharactersFile(folder).Write(Marked("Child", 1, 5)) ? 0 : 1;
  if (role == L"kill") {
    FaultyFiles files;
    files.killAfterWrite = true;
    CharactersFile(folder, files).Write(Marked("New", 3, 2));
  }
  return 100;  // not reached by a known role
}

const bool kChildJobDone = [] {
  const wchar_t* job = ::_wgetenv(kChildVariable);
  if (job == nullptr) return false;
  std::exit(RunChildJob(job));
}();

class ChildProcess {
 public:
  ChildProcess(const wchar_t* role, const fs::path& folder) {
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring job = std::wstring(role) + L"|" + folder.wstring();
    std::wstring command = L"\"" + std::wstring(self) + L"\"";
    ::SetEnvironmentVariableW(kChildVariable, job.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (::CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &info)) {
      ::CloseHandle(info.hThread);
      process_ = info.hProcess;
    }
    ::SetEnvironmentVariableW(kChildVariable, nullptr);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (process_ == nullptr) return;
    ::WaitForSingleObject(process_, INFINITE);
    ::CloseHandle(process_);
  }

  bool Started() const { return process_ != nullptr; }
  bool EndsWithin(std::chrono::milliseconds time) const {
    return ::WaitForSingleObject(process_, static_cast<DWORD>(time.count())) == WAIT_OBJECT_0;
  }
  DWORD ExitCode() const {
    ::WaitForSingleObject(process_, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process_, &code);
    return code;
  }

 private:
  HANDLE process_ = nullptr;
};
#endif

// An empty folder of its own under the temporary folder.
fs::path NewTemporaryFolder() {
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
bool CanMakeLinks(const fs::path& folder) {
  std::error_code ec;
  fs::create_symlink("nowhere", folder / "probe-link", ec);
  if (ec) return false;
  fs::remove(folder / "probe-link");
  return true;
}
#define SKIP_WITHOUT_LINKS() \
  if (!CanMakeLinks(folder_)) GTEST_SKIP() << "this system lets this run make no symbolic links"

class RosterTest : public ::testing::Test {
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

  ASSERT_TRUE(Save(roster).has_value());
  Roster again;
  ASSERT_TRUE(Load(again).has_value());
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

  ASSERT_TRUE(Save(roster).has_value());
  EXPECT_EQ(fs::file_size(file_), 255u * 150);
  Roster again;
  ASSERT_TRUE(Load(again).has_value());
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
  ASSERT_TRUE(Load(roster).has_value());
  ASSERT_EQ(roster.SavedCount(), 6u);
  for (std::size_t row = 0; row < 6; ++row) {
    ASSERT_TRUE(roster.Load(row));
    CharacterType& c = roster.Current();
    EXPECT_LE(Utf8Length(c.GetName()), 20u);
    const CharacterFigures figures = RecalculateCharacter(db, c);
    const DerivedSet expected = DerivedValues(db, c.ShownClass(), c.STR, c.INT, c.DEX);
    EXPECT_EQ(figures.Derived, expected);
    EXPECT_LE(c.SlotCount[1], 18);
    EXPECT_LE(c.SlotCount[3], 10);
  }
  ASSERT_TRUE(Save(roster).has_value());
  EXPECT_EQ(FileBytes(), original);
}

TEST_F(RosterTest, AnUnreadableFileIsReportedAndNeverTouchedAtClose) {
  // A folder where the file is expected cannot be read as a file.
  fs::create_directory(file_);
  Roster roster;
  const auto loaded = Load(roster);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(loaded.error().What, RosterError::Kind::Read);
  EXPECT_NE(loaded.error().Message.find(std::strerror(EISDIR)), std::string::npos)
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
TEST_F(RosterTest, AFifoInTheFilesPlaceIsReportedInsteadOfWaitedFor) {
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

TEST_F(RosterTest, AReadErrorKeepsAnExistingFileWhateverTheRosterHolds) {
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

TEST_F(RosterTest, AFileOfMoreThan255RecordsIsShownInPartAndKept) {
  std::vector<std::uint8_t> bytes(300 * 150 + 20, 1);
  WriteFile(bytes);
  Roster roster;
  const auto loaded = Load(roster);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(roster.SavedCount(), 255u);
  EXPECT_FALSE(Save(roster).has_value());
  EXPECT_EQ(FileBytes(), bytes);
}

TEST_F(RosterTest, AFailedSaveReportsAndLeavesThePreviousFileWhole) {
  WriteRecords({Named("A", 1), Named("B", 2)});
  const std::vector<std::uint8_t> before = FileBytes();
  Roster roster;
  ASSERT_TRUE(Load(roster).has_value());
  roster.Current() = Named("C", 3);
  roster.Add();

  struct Case {
    const char* what;
    void (*fail)(FaultyFiles&);
    std::errc error;
  };
  const Case cases[] = {
      {"the folder cannot be locked",
       [](FaultyFiles& f) { f.lockFails = std::errc::no_lock_available; },
       std::errc::no_lock_available},
      {"the disk fills up", [](FaultyFiles& f) { f.writeFails = std::errc::no_space_on_device; },
       std::errc::no_space_on_device},
      {"the new file cannot be created",
       [](FaultyFiles& f) { f.createFails = std::errc::permission_denied; },
       std::errc::permission_denied},
      {"the new file cannot replace the old",
       [](FaultyFiles& f) { f.renameFails = std::errc::permission_denied; },
       std::errc::permission_denied},
      {"the file cannot be looked at for a link",
       [](FaultyFiles& f) { f.linkStatusFails = std::errc::io_error; }, std::errc::io_error},
      {"the old file's permissions cannot be read",
       [](FaultyFiles& f) { f.statusFails = std::errc::permission_denied; },
       std::errc::permission_denied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaultyFiles files;
    c.fail(files);
    const auto saved = CharactersFile(folder_, files).Write(roster);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().What, RosterError::Kind::Write);
    const std::string text = std::make_error_code(c.error).message();
    EXPECT_NE(saved.error().Message.find(text), std::string::npos) << saved.error().Message;
    EXPECT_NE(saved.error().Message.find("без изменений"), std::string::npos);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Entries(), std::vector<std::string>{kCharactersFileName});
  }

  {  // the folder cannot be flushed once the new file is in place: that is no "unchanged"
    FaultyFiles files;
    files.syncFails = std::errc::io_error;
    const auto saved = CharactersFile(folder_, files).Write(roster);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().Message.find("без изменений"), std::string::npos);
    EXPECT_EQ(FileBytes().size(), 3u * 150);
  }
  ASSERT_TRUE(Save(roster).has_value());
  EXPECT_EQ(FileBytes().size(), 3u * 150);
  EXPECT_EQ(Entries(), std::vector<std::string>{kCharactersFileName});
}

TEST_F(RosterTest, AFailureBeforeTheWriteLeavesALinkedFileAndItsTargetWhole) {
  SKIP_WITHOUT_LINKS();
  const fs::path real = folder_ / "real.dat";
  std::ofstream(real) << "old";
  fs::create_symlink("real.dat", file_);
  {
    FaultyFiles files;
    files.readLinkFails = std::errc::io_error;
    const auto saved = CharactersFile(folder_, files).Write(Marked("A", 1, 1));
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().What, RosterError::Kind::Write);
    EXPECT_NE(saved.error().Message.find(std::make_error_code(std::errc::io_error).message()),
              std::string::npos)
        << saved.error().Message;
    EXPECT_EQ(files.writes, 0);
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(fs::file_size(real), 3u);
  }
}

// Removing leftovers of killed saves is tidying only: a folder that cannot be listed still
// gets the new roster, and with none saved the file still goes.
TEST_F(RosterTest, AFolderThatCannotBeListedStillSavesAndRemoves) {
  WriteRecords({Named("A", 1)});
  FaultyFiles files;
  files.listFails = std::errc::io_error;
  ASSERT_TRUE(CharactersFile(folder_, files).Write(Marked("B", 2, 7)).has_value());
  const auto mark = ReadMark(file_);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(mark->name, "B");
  EXPECT_EQ(mark->count, 2u);
  const auto removed = CharactersFile(folder_, files).Write(Roster());
  ASSERT_TRUE(removed.has_value());
  EXPECT_EQ(*removed, SaveOutcome::Removed);
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(RosterTest, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
  SKIP_WITHOUT_LINKS();
  const fs::path victim = folder_ / "victim";
  std::ofstream(victim) << "keep";
  FaultyFiles files;
  files.plantLinkTo = victim;
  const Roster roster = Marked("A", 2, 7);
  ASSERT_TRUE(CharactersFile(folder_, files).Write(roster).has_value());
  EXPECT_EQ(files.writes, 2);  // the taken name is passed over
  ASSERT_EQ(files.newFiles.size(), 2u);
  EXPECT_NE(files.newFiles[0], files.newFiles[1]);
  EXPECT_TRUE(files.newFiles[0].filename().string().starts_with("VM-Chars.dat.tmp."));
  EXPECT_TRUE(fs::is_symlink(files.newFiles[0]));
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
  const auto mark = ReadMark(file_);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(mark->value, 7);

  // The next save removes the planted link, not what it points to.
  ASSERT_TRUE(Save(roster).has_value());
  EXPECT_EQ(Entries(), (std::vector<std::string>{kCharactersFileName, "victim"}));
  EXPECT_EQ(fs::file_size(victim), 4u);
}

TEST_F(RosterTest, ALinkedCharactersFileIsWrittenThroughTheLink) {
  SKIP_WITHOUT_LINKS();
  const fs::path elsewhere = folder_ / "elsewhere";
  fs::create_directory(elsewhere);
  const fs::path real = elsewhere / "characters.dat";
  std::ofstream(real) << "old";
  fs::create_symlink(fs::path("elsewhere") / "characters.dat", file_);

  ASSERT_TRUE(Save(Marked("A", 2, 9)).has_value());
  EXPECT_TRUE(fs::is_symlink(file_));
  const auto mark = ReadMark(real);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(mark->count, 2u);
  EXPECT_EQ(mark->value, 9);
  EXPECT_EQ(Entries(), (std::vector<std::string>{kCharactersFileName, "elsewhere"}));
  EXPECT_EQ(fs::directory_iterator(elsewhere)->path(), real);  // no temporary file left

  Roster again;
  ASSERT_TRUE(Load(again).has_value());
  EXPECT_EQ(again.SavedCount(), 2u);
}

// The kernel resolves "sub/.." through the folder link: the file beside the link's target
// folder, not the one a shortened "real.dat" names.
TEST_F(RosterTest, ALinkThroughAFolderLinkAndDotDotWritesWhatTheSystemOpens) {
  SKIP_WITHOUT_LINKS();
  fs::create_directories(folder_ / "a" / "b");
  fs::create_directory_symlink(fs::path("a") / "b", folder_ / "sub");
  const fs::path real = folder_ / "a" / "real.dat";
  const fs::path decoy = folder_ / "real.dat";
  std::ofstream(real) << "old";
  std::ofstream(decoy) << "decoy";
  fs::create_symlink(fs::path("sub") / ".." / "real.dat", file_);

  ASSERT_TRUE(Save(Marked("A", 2, 9)).has_value());
  EXPECT_TRUE(fs::is_symlink(file_));
  const auto mark = ReadMark(real);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(mark->value, 9);
  EXPECT_EQ(fs::file_size(decoy), 5u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "a"), fs::directory_iterator()), 2)
      << "a temporary file left beside the target";
  Roster again;
  ASSERT_TRUE(Load(again).has_value());
  EXPECT_EQ(again.SavedCount(), 2u);

  // With none saved the target goes, the decoy stays.
  ASSERT_TRUE(Save(Roster()).has_value());
  EXPECT_FALSE(fs::exists(real));
  EXPECT_EQ(fs::file_size(decoy), 5u);
  EXPECT_TRUE(fs::is_symlink(file_));
}

// With no characters left a linked file keeps its link: the target goes, and the next save
// writes through the link again.
TEST_F(RosterTest, RemovingALinkedFileRemovesItsTargetAndKeepsTheLink) {
  SKIP_WITHOUT_LINKS();
  const fs::path real = folder_ / "kept" / "characters.dat";
  fs::create_directory(real.parent_path());
  fs::create_symlink(fs::path("kept") / "characters.dat", file_);
  ASSERT_TRUE(Save(Marked("A", 1, 3)).has_value());
  ASSERT_TRUE(fs::is_regular_file(real));

  const auto removed = Save(Roster());
  ASSERT_TRUE(removed.has_value());
  EXPECT_EQ(*removed, SaveOutcome::Removed);
  EXPECT_FALSE(fs::exists(real));
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_TRUE(Save(Roster()).has_value());  // a link leading nowhere has nothing to remove

  ASSERT_TRUE(Save(Marked("B", 3, 4)).has_value());
  EXPECT_TRUE(fs::is_symlink(file_));
  const auto mark = ReadMark(real);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(mark->name, "B");
  EXPECT_EQ(Entries(), (std::vector<std::string>{kCharactersFileName, "kept"}));
}

// The folder is held from the start: renamed while the program runs, the roster is saved
// into it, never into a new folder that took the old name.
TEST_F(RosterTest, TheSaveFollowsTheFolderItWasReadFromAfterARename) {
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
TEST_F(RosterTest, ASaveIntoARemovedFolderSaysTheFolderIsGone) {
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
  EXPECT_NE(written.error().Message.find("удалена"), std::string::npos) << written.error().Message;
  EXPECT_FALSE(fs::exists(data));
  const auto removed = characters.Write(Roster());
  ASSERT_TRUE(removed.has_value());
  EXPECT_EQ(*removed, SaveOutcome::Removed);
}

TEST_F(RosterTest, TheNewFileKeepsThePermissionsOfTheOld) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have no permission bits; a new file takes its folder's access";
#else
  for (const fs::perms bits : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
    SCOPED_TRACE(static_cast<int>(bits));
    WriteRecords({Named("A", 1)});
    fs::permissions(file_, bits);
    ASSERT_TRUE(Save(Marked("B", 1, 1)).has_value());
    EXPECT_EQ(fs::status(file_).permissions(), bits);
  }
  // A first file gets the permissions any new file gets.
  fs::remove(file_);
  const mode_t previous = ::umask(022);
  const auto saved = Save(Marked("B", 1, 1));
  ::umask(previous);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms(0644));
#endif
}

TEST_F(RosterTest, TemporaryFilesOfAnInterruptedSaveAreRemovedByTheNext) {
  for (bool anySaved : {true, false}) {
    SCOPED_TRACE(anySaved);
    for (const char* name : {"VM-Chars.dat.tmp.Ab12Cd", "VM-Chars.dat.tmp.x"})
      std::ofstream(folder_ / name) << "half a roster";
    std::ofstream(folder_ / "VM-Chars.dat.bak") << "not ours to remove";
    ASSERT_TRUE(Save(anySaved ? Marked("A", 1, 1) : Roster()).has_value());
    std::vector<std::string> expected = {"VM-Chars.dat.bak"};
    if (anySaved) expected.insert(expected.begin(), kCharactersFileName);
    EXPECT_EQ(Entries(), expected);
  }
}

#ifdef _WIN32
// The characters file holds its folder open: Windows then refuses to rename or remove it, so
// the roster is saved where it was read from.
TEST_F(RosterTest, TheHeldFolderStaysInPlace) {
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

TEST_F(RosterTest, ASaveKilledBeforeTheReplaceLeavesTheOldFileWhole) {
  ASSERT_TRUE(Save(Marked("Old", 2, 1)).has_value());
  const std::vector<std::uint8_t> before = FileBytes();
  ChildProcess child(L"kill", folder_);
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.ExitCode(), 9u);
  EXPECT_EQ(FileBytes(), before);
  const std::vector<std::string> left = Entries();
  ASSERT_EQ(left.size(), 2u);
  const auto half = ReadMark(folder_ / left[1]);  // the new roster, written whole
  ASSERT_TRUE(half.has_value());
  EXPECT_EQ(half->name, "New");

  ASSERT_TRUE(Save(Marked("Next", 1, 3)).has_value());
  EXPECT_EQ(Entries(), std::vector<std::string>{kCharactersFileName});
}

// Two copies of the program closing in the same folder: every save reports success, and the
// file is always one whole roster, the one just saved or a later one of the other copy.
TEST_F(RosterTest, ConcurrentSavesFromTwoProcessesEachLandWhole) {
  ChildProcess child(L"race", folder_);
  ASSERT_TRUE(child.Started());
  const int parentResult = SaveRepeatedly(folder_, "Parent", 2);
  EXPECT_EQ(child.ExitCode(), 0u);
  EXPECT_EQ(parentResult, 0);
  EXPECT_TRUE(ReadMark(file_).has_value());
  EXPECT_EQ(Entries().size(), 1u);
}

// The lock is held across the write and the replace: another copy's save waits for it.
TEST_F(RosterTest, ASaveWaitsWhileAnotherCopyHoldsTheFolderLock) {
  ASSERT_TRUE(Save(Marked("Old", 1, 1)).has_value());
  auto lock = SystemFileSystem().LockFolder(folder_);
  ASSERT_TRUE(lock.has_value());
  ChildProcess child(L"save", folder_);
  ASSERT_TRUE(child.Started());
  EXPECT_FALSE(child.EndsWithin(std::chrono::milliseconds(1500)));
  EXPECT_EQ(ReadMark(file_).value().name, "Old");
  EXPECT_EQ(Entries(), std::vector<std::string>{kCharactersFileName});
  lock->reset();
  EXPECT_EQ(child.ExitCode(), 0u);
  const auto mark = ReadMark(file_);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(mark->name, "Child");
}
#else
TEST_F(RosterTest, ASaveKilledBeforeTheReplaceLeavesTheOldFileWhole) {
  ASSERT_TRUE(Save(Marked("Old", 2, 1)).has_value());
  const std::vector<std::uint8_t> before = FileBytes();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FaultyFiles files;
    files.killAfterWrite = true;
    CharactersFile(folder_, files).Write(Marked("New", 3, 2));
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(FileBytes(), before);
  const std::vector<std::string> left = Entries();
  ASSERT_EQ(left.size(), 2u);
  const auto half = ReadMark(folder_ / left[1]);  // the new roster, written whole
  ASSERT_TRUE(half.has_value());
  EXPECT_EQ(half->name, "New");

  ASSERT_TRUE(Save(Marked("Next", 1, 3)).has_value());
  EXPECT_EQ(Entries(), std::vector<std::string>{kCharactersFileName});
}

// Two copies of the program closing in the same folder: every save reports success, and the
// file is always one whole roster, the one just saved or a later one of the other copy.
TEST_F(RosterTest, ConcurrentSavesFromTwoProcessesEachLandWhole) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(SaveRepeatedly(folder_, "Child", 3));
  const int parentResult = SaveRepeatedly(folder_, "Parent", 2);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(parentResult, 0);
  EXPECT_TRUE(ReadMark(file_).has_value());
  EXPECT_EQ(Entries().size(), 1u);
}

#endif

TEST_F(RosterTest, FailuresToWriteOrDeleteAtCloseAreReported) {
  fs::create_directories(file_ / "inside");  // a folder where the file should go
  Roster roster;
  const auto removed = Save(roster);
  ASSERT_FALSE(removed.has_value());
  EXPECT_EQ(removed.error().What, RosterError::Kind::Delete);
  EXPECT_NE(removed.error().Message.find(kCharactersFileName), std::string::npos);

  roster.Add();
  const auto written = Save(roster);
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().What, RosterError::Kind::Write);
  EXPECT_TRUE(fs::exists(file_ / "inside"));
}

}  // namespace
}  // namespace velmora
