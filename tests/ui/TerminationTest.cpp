#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// True once the process catches the signal (its handler is installed).
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0)
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// The desktop ending the program closes it the normal way: the roster is saved.
TEST(Termination, SignalsCloseTheWindowAndSaveTheRoster) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    const fs::path folder =
        fs::temp_directory_path() / ("velmora-term-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // 449 bytes: two whole records and a rest that only a real save drops.
    std::ofstream(folder / "VM-Chars.dat", std::ios::binary) << std::string(449, '\x01');

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (chdir(folder.c_str()) != 0) _exit(120);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      execl(VELMORA_PROGRAM, VELMORA_PROGRAM, static_cast<char*>(nullptr));
      _exit(121);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Catches(pid, signal) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Let the loading finish, as a user's session would have.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "signal " << signal;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << signal;
    EXPECT_EQ(fs::file_size(folder / "VM-Chars.dat"), 300u) << "signal " << signal;
    fs::remove_all(folder);
  }
}

}  // namespace
}  // namespace velmora::testing
