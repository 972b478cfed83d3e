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
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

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

// Starts the program in `folder`; its error output goes to `errors` when one is given.
pid_t Start(const fs::path& folder, const fs::path& errors = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(120);
    if (!errors.empty()) {
      const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(122);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(VELMORA_PROGRAM, VELMORA_PROGRAM, static_cast<char*>(nullptr));
    _exit(121);
  }
  return pid;
}

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Termination : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmora-term-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    folder_ = root_ / "data";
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
};

// The desktop ending the program closes it the normal way: the roster is saved.
TEST_F(Termination, SignalsCloseTheWindowAndSaveTheRoster) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    WriteRoster();
    Running program(Start(folder_));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCaught(pid, signal));
    // Let the loading finish, as a user's session would have.
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(kill(pid, signal), 0);
    const auto status = program.WaitForEnd();
    ASSERT_TRUE(status.has_value()) << "signal " << signal;
    EXPECT_TRUE(WIFEXITED(*status)) << "signal " << signal;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << "signal " << signal;
    EXPECT_EQ(RosterSize(), 300u) << "signal " << signal;
  }
}

// One signal at every moment of start-up, from the first one the program catches it through
// the whole loading to the running program: each ends it with the roster saved.
TEST_F(Termination, ASignalAtAnyMomentOfStartUpEndsTheProgramWithTheRosterSaved) {
  fs::copy(VELMORA_SAMPLE_DIR, folder_, fs::copy_options::recursive);
  constexpr int kAttempts = 80;
  constexpr auto kStep = 4ms;
  const int signals[] = {SIGTERM, SIGHUP, SIGINT};
  int lost = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int signal = signals[attempt % 3];
    const auto delay = kStep * attempt;
    SCOPED_TRACE(::testing::Message()
                 << "signal " << signal << " after " << delay.count() << " ms");
    WriteRoster();
    Running program(Start(folder_));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCaught(pid, signal));
    std::this_thread::sleep_for(delay);
    ASSERT_EQ(kill(pid, signal), 0);
    const auto status = program.WaitForEnd(10s);
    if (!status) {
      ADD_FAILURE() << "still running";
      if (++lost == 2) break;  // enough to show it, without waiting out every attempt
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
  constexpr int kBursts = 20;
  constexpr int kSignals = 3000;
  constexpr auto kStep = 10ms;
  // Three different signals, so that fewer of them merge while one is pending.
  const int signals[] = {SIGTERM, SIGHUP, SIGINT};
  int hung = 0;
  for (int burst = 0; burst < kBursts && hung < 2; ++burst) {
    SCOPED_TRACE(::testing::Message() << "burst after " << (kStep * burst).count() << " ms");
    WriteRoster();
    Running program(Start(folder_));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCaught(pid, SIGINT));
    std::this_thread::sleep_for(kStep * burst);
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
  const fs::path errors = root_ / "errors.txt";
  for (const auto delay : {0ms, 500ms}) {
    SCOPED_TRACE(delay.count());
    Running program(Start(folder_, errors));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCaught(pid, SIGTERM, 10s)) << "no handler while the box is open";
    std::this_thread::sleep_for(delay);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const auto status = program.WaitForEnd(20s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(fs::is_directory(folder_ / "VM-Chars.dat"));
    EXPECT_NE(Text(errors).find("VM-Chars.dat"), std::string::npos) << Text(errors);
  }
}

// The save at a signal's close follows the data folder: renamed while the program runs, the
// roster lands in it, not in a new folder of the old name; removed, the failure goes to the
// error output instead of a box nobody answers, and the status is not zero.
TEST_F(Termination, TheSaveAtASignalFollowsTheFolderOrReportsItGone) {
  const fs::path moved = root_ / "moved";
  const fs::path errors = root_ / "errors.txt";
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "renamed");
    fs::remove_all(folder_);
    fs::remove_all(moved);
    fs::create_directory(folder_);
    WriteRoster();
    Running program(Start(folder_, errors));
    const pid_t pid = program.Pid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCaught(pid, SIGTERM));
    std::this_thread::sleep_for(300ms);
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
      EXPECT_NE(Text(errors).find("удалена"), std::string::npos) << Text(errors);
    } else {
      EXPECT_EQ(WEXITSTATUS(*status), 0);
      EXPECT_EQ(fs::file_size(moved / "VM-Chars.dat"), 300u);
    }
  }
}

}  // namespace
}  // namespace velmora::testing
#endif
