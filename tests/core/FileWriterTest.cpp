#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <chrono>
#include <cstdlib>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/core/CharactersFolder.h"
#include "tests/fakes/FaultyFiles.h"

namespace velmora {
namespace {

using namespace velmora::testing;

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
  static constexpr int kStartAttempts = 3;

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
    // Starting the second process is the test's set-up, not what it tests: under wine it once
    // failed to start with the machine busy, so a start that fails is tried again, and each
    // failure's error is printed for whoever reads the log.
    for (int attempt = 1; attempt <= kStartAttempts && process_ == nullptr; ++attempt) {
      if (::CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &info)) {
        ::CloseHandle(info.hThread);
        process_ = info.hProcess;
      } else {
        error_ = ::GetLastError();
        std::fprintf(stderr, "the second process did not start (attempt %d): error %lu\n", attempt,
                     static_cast<unsigned long>(error_));
        ::Sleep(100);
      }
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
  // Why the process did not start: the system's error number.
  DWORD StartError() const { return error_; }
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
  DWORD error_ = 0;
};
#endif

// How a save replaces the characters file: always the old file or the whole new one, through
// links, beside leftovers of killed saves, and in turns with other copies of the program.
class FileWriterTest : public CharactersFolderTest {};

TEST_F(FileWriterTest, AFailedSaveReportsAndLeavesThePreviousFileWhole) {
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
    EXPECT_NE(saved.error().Message.SourceText().find(text), std::string::npos)
        << saved.error().Message;
    EXPECT_NE(saved.error().Message.SourceText().find("без изменений"), std::string::npos);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Entries(), std::vector<std::string>{kCharactersFileName});
  }

  {  // the folder cannot be flushed once the new file is in place: that is no "unchanged"
    FaultyFiles files;
    files.syncFails = std::errc::io_error;
    const auto saved = CharactersFile(folder_, files).Write(roster);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().Message.SourceText().find("без изменений"), std::string::npos);
    EXPECT_EQ(FileBytes().size(), 3u * 150);
  }
  ASSERT_TRUE(Save(roster).has_value());
  EXPECT_EQ(FileBytes().size(), 3u * 150);
  EXPECT_EQ(Entries(), std::vector<std::string>{kCharactersFileName});
}

TEST_F(FileWriterTest, AFailureBeforeTheWriteLeavesALinkedFileAndItsTargetWhole) {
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
    EXPECT_NE(saved.error().Message.SourceText().find(
                  std::make_error_code(std::errc::io_error).message()),
              std::string::npos)
        << saved.error().Message;
    EXPECT_EQ(files.writes, 0);
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(fs::file_size(real), 3u);
  }
}

// Removing leftovers of killed saves is tidying only: a folder that cannot be listed still
// gets the new roster, and with none saved the file still goes.
TEST_F(FileWriterTest, AFolderThatCannotBeListedStillSavesAndRemoves) {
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

TEST_F(FileWriterTest, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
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

TEST_F(FileWriterTest, ALinkedCharactersFileIsWrittenThroughTheLink) {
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
TEST_F(FileWriterTest, ALinkThroughAFolderLinkAndDotDotWritesWhatTheSystemOpens) {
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
TEST_F(FileWriterTest, RemovingALinkedFileRemovesItsTargetAndKeepsTheLink) {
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

TEST_F(FileWriterTest, TheNewFileKeepsThePermissionsOfTheOld) {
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

TEST_F(FileWriterTest, TemporaryFilesOfAnInterruptedSaveAreRemovedByTheNext) {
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
TEST_F(FileWriterTest, ASaveKilledBeforeTheReplaceLeavesTheOldFileWhole) {
  ASSERT_TRUE(Save(Marked("Old", 2, 1)).has_value());
  const std::vector<std::uint8_t> before = FileBytes();
  ChildProcess child(L"kill", folder_);
  ASSERT_TRUE(child.Started()) << child.StartError();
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
TEST_F(FileWriterTest, ConcurrentSavesFromTwoProcessesEachLandWhole) {
  ChildProcess child(L"race", folder_);
  ASSERT_TRUE(child.Started()) << child.StartError();
  const int parentResult = SaveRepeatedly(folder_, "Parent", 2);
  EXPECT_EQ(child.ExitCode(), 0u);
  EXPECT_EQ(parentResult, 0);
  EXPECT_TRUE(ReadMark(file_).has_value());
  EXPECT_EQ(Entries().size(), 1u);
}

// The lock is held across the write and the replace: another copy's save waits for it.
TEST_F(FileWriterTest, ASaveWaitsWhileAnotherCopyHoldsTheFolderLock) {
  ASSERT_TRUE(Save(Marked("Old", 1, 1)).has_value());
  auto lock = SystemFileSystem().LockFolder(folder_);
  ASSERT_TRUE(lock.has_value());
  ChildProcess child(L"save", folder_);
  ASSERT_TRUE(child.Started()) << child.StartError();
  EXPECT_FALSE(child.EndsWithin(std::chrono::milliseconds(1500)));
  EXPECT_EQ(ReadMark(file_, /*takeLock=*/false).value().name, "Old");
  EXPECT_EQ(Entries(), std::vector<std::string>{kCharactersFileName});
  lock->reset();
  EXPECT_EQ(child.ExitCode(), 0u);
  const auto mark = ReadMark(file_);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(mark->name, "Child");
}
#else
TEST_F(FileWriterTest, ASaveKilledBeforeTheReplaceLeavesTheOldFileWhole) {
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
TEST_F(FileWriterTest, ConcurrentSavesFromTwoProcessesEachLandWhole) {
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

}  // namespace
}  // namespace velmora
