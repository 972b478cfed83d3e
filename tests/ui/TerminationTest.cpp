#ifdef _WIN32
#include <gtest/gtest.h>

// Windows sends no termination signals; the end of a Windows session is tried on the whole
// program under wine by tests/windows/session_end_test.sh.
TEST(Termination, SignalsArePosixOnly) {
  GTEST_SKIP() << "no POSIX signals on Windows; the session end is tried by session_end_test.sh";
}

#else
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// True once the process catches the signal (its handler is installed).
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0)
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

bool WaitUntilCaught(pid_t pid, int signal, std::chrono::milliseconds limit = 30s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!Catches(pid, signal)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the process has ended (and not been waited for yet).
bool Ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const std::size_t state = line.rfind(')');
  return state == std::string::npos || line.compare(state, 3, ") Z") == 0;
}

// The phases of start-up that every start reaches, as the start-up trace names them. Those
// that come with the running program are not among them.
constexpr std::string_view kStartUpPhases[] = {
    "main",
    "application made",
    "skin applied",
    "main window made, roster read",
    "loading window made, its timer started",
    "interface font added",
    "loading window shown",
    "tables built, quests read",
    "pages built",
    "timer fired, loading sequence started",
    "maps loaded",
    "pictures loaded",
    "loading sequence done",
};

// Waits until the program's start-up trace, in its error output, names the phase; false when
// the program ends first or the deadline passes.
bool WaitForPhase(pid_t pid, const fs::path& errors, std::string_view phase,
                  std::chrono::milliseconds limit = 30s) {
  const std::string line = "ms  " + std::string(phase) + "\n";
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (Text(errors).find(line) == std::string::npos) {
    if (Ended(pid) || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// True while the process's main thread sleeps in poll: it waits in an event loop.
bool WaitingForEvents(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  if (!(file >> number)) return false;  // "running", or the process has gone
#ifdef SYS_poll
  if (number == SYS_poll) return true;
#endif
  return number == SYS_ppoll;
}

// Waits until the program's main thread waits in an event loop after the trace named the phase.
bool WaitForEventLoopAfter(pid_t pid, const fs::path& errors, std::string_view phase,
                           std::chrono::milliseconds limit = 30s) {
  if (!WaitForPhase(pid, errors, phase, limit)) return false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!WaitingForEvents(pid)) {
    if (Ended(pid) || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// The program in a child process; one still running when a test gives up is killed.
class Running {
 public:
  explicit Running(pid_t pid) : pid_(pid) {}
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  ~Running() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  pid_t Pid() const { return pid_; }

  // The wait status once the program has ended, or nothing if it still runs at the deadline
  // (it is killed then).
  std::optional<int> WaitForEnd(std::chrono::milliseconds limit = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(2ms);
    }
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_;
};

// Starts the program in `folder` with the start-up trace on; its error output, the trace with
// it, goes to `errors`, emptied before the start so that no earlier run's trace is read.
pid_t Start(const fs::path& folder, const fs::path& errors) {
  const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(120);
    if (dup2(fd, STDERR_FILENO) < 0) _exit(122);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VELMORA_TRACE_STARTUP", "1", 1);
    execl(VELMORA_PROGRAM, VELMORA_PROGRAM, static_cast<char*>(nullptr));
    _exit(121);
  }
  close(fd);
  return pid;
}

class Termination : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmora-term-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    folder_ = root_ / "data";
    errors_ = root_ / "errors.txt";
    fs::create_directory(folder_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // 449 bytes: two whole records and a rest that only a real save drops.
  void WriteRoster() const {
    std::ofstream(folder_ / "VM-Chars.dat", std::ios::binary) << std::string(449, '\x01');
  }
  std::uintmax_t RosterSize() const {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(folder_ / "VM-Chars.dat", ec);
    return ec ? 0 : size;
  }

  fs::path root_;
  fs::path folder_;
  fs::path errors_;
};

// The desktop ending the program closes it the normal way: the roster is saved.
TEST_F(Termination, SignalsCloseTheWindowAndSaveTheRoster) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    WriteRoster();
    Running program(Start(folder_, errors_));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    // The loading finished, as a user's session would have.
    ASSERT_TRUE(WaitForPhase(pid, errors_, "main window shown")) << Text(errors_);
    ASSERT_EQ(kill(pid, signal), 0);
    const auto status = program.WaitForEnd();
    ASSERT_TRUE(status.has_value()) << "signal " << signal;
    EXPECT_TRUE(WIFEXITED(*status)) << "signal " << signal;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << "signal " << signal;
    EXPECT_EQ(RosterSize(), 300u) << "signal " << signal;
  }
}

// Each signal at every phase of start-up, from the moment the program catches it through the
// whole loading to the running program: each ends it with the roster saved.
TEST_F(Termination, ASignalAtAnyMomentOfStartUpEndsTheProgramWithTheRosterSaved) {
  fs::copy(VELMORA_SAMPLE_DIR, folder_, fs::copy_options::recursive);
  // Nothing named: as soon as the program catches the signal.
  std::vector<std::string_view> phases = {""};
  for (const std::string_view phase : kStartUpPhases) phases.push_back(phase);
  for (const std::string_view phase : {"session restored", "main window shown"})
    phases.push_back(phase);
  const int signals[] = {SIGTERM, SIGHUP, SIGINT};
  int lost = 0;
  for (std::size_t attempt = 0; attempt < 3 * phases.size() && lost < 2; ++attempt) {
    const std::string_view phase = phases[attempt / 3];
    const int signal = signals[attempt % 3];
    SCOPED_TRACE(::testing::Message() << "signal " << signal << " after \"" << phase << '"');
    WriteRoster();
    Running program(Start(folder_, errors_));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCaught(pid, signal));
    if (!phase.empty()) {
      ASSERT_TRUE(WaitForPhase(pid, errors_, phase)) << Text(errors_);
    }
    ASSERT_EQ(kill(pid, signal), 0);
    const auto status = program.WaitForEnd(10s);
    if (!status) {
      ADD_FAILURE() << "still running";
      ++lost;  // two are enough to show it, without waiting out every attempt
      continue;
    }
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(RosterSize(), 300u);
  }
}

// Thousands of signals while the program is busy, starting or loading: the handler never
// blocks on a full pipe, and the program ends the normal way.
TEST_F(Termination, ABurstOfSignalsWhileBusyStillEndsTheProgram) {
  fs::copy(VELMORA_SAMPLE_DIR, folder_, fs::copy_options::recursive);
  constexpr int kSignals = 3000;
  // Three different signals, so that fewer of them merge while one is pending.
  const int signals[] = {SIGTERM, SIGHUP, SIGINT};
  // Nothing named: as soon as the program catches the signals.
  std::vector<std::string_view> phases = {""};
  for (const std::string_view phase : kStartUpPhases) phases.push_back(phase);
  int hung = 0;
  for (std::size_t burst = 0; burst < phases.size() && hung < 2; ++burst) {
    SCOPED_TRACE(::testing::Message() << "burst after \"" << phases[burst] << '"');
    WriteRoster();
    Running program(Start(folder_, errors_));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCaught(pid, SIGINT));
    if (!phases[burst].empty()) {
      ASSERT_TRUE(WaitForPhase(pid, errors_, phases[burst])) << Text(errors_);
    }
    for (int i = 0; i < kSignals; ++i) kill(pid, signals[i % 3]);
    const auto status = program.WaitForEnd(10s);
    if (!status) {
      ADD_FAILURE() << "still running after the burst";
      ++hung;
      continue;
    }
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(RosterSize(), 300u);
  }
}

// An unreadable characters file brings a box up at start. A signal while it is open, or just
// before, ends the program: nobody answers the box, the file is left as it is, and the status
// says the roster was not saved.
TEST_F(Termination, ASignalAroundTheStartUpBoxEndsTheProgram) {
  fs::create_directory(folder_ / "VM-Chars.dat");  // exists, but cannot be read as a file
  for (const bool boxOpen : {false, true}) {
    SCOPED_TRACE(boxOpen ? "box open" : "as soon as caught");
    Running program(Start(folder_, errors_));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCaught(pid, SIGTERM, 10s)) << "no handler while the box is open";
    // The box comes up while the main window is made, after the skin is applied; the first
    // event loop the program waits in after that is the box's.
    if (boxOpen) {
      ASSERT_TRUE(WaitForEventLoopAfter(pid, errors_, "skin applied")) << Text(errors_);
    }
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const auto status = program.WaitForEnd(20s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(fs::is_directory(folder_ / "VM-Chars.dat"));
    EXPECT_NE(Text(errors_).find("VM-Chars.dat"), std::string::npos) << Text(errors_);
  }
}

// The save at a signal's close follows the data folder: renamed while the program runs, the
// roster lands in it, not in a new folder of the old name; removed, the failure goes to the
// error output instead of a box nobody answers, and the status is not zero.
TEST_F(Termination, TheSaveAtASignalFollowsTheFolderOrReportsItGone) {
  const fs::path moved = root_ / "moved";
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "renamed");
    fs::remove_all(folder_);
    fs::remove_all(moved);
    fs::create_directory(folder_);
    WriteRoster();
    Running program(Start(folder_, errors_));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitForPhase(pid, errors_, "main window shown")) << Text(errors_);
    if (removed)
      fs::remove_all(folder_);
    else
      fs::rename(folder_, moved);
    fs::create_directory(folder_);  // a new folder takes the old name
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const auto status = program.WaitForEnd(20s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_TRUE(fs::is_empty(folder_));
    if (removed) {
      EXPECT_NE(WEXITSTATUS(*status), 0);
      EXPECT_NE(Text(errors_).find("удалена"), std::string::npos) << Text(errors_);
    } else {
      EXPECT_EQ(WEXITSTATUS(*status), 0);
      EXPECT_EQ(fs::file_size(moved / "VM-Chars.dat"), 300u);
    }
  }
}

}  // namespace
}  // namespace velmora::testing
#endif
