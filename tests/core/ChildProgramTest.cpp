#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/ChildProgram.h"

#ifndef _WIN32
#include <poll.h>
#include <signal.h>
#endif

namespace velmora {
namespace {

using State = ChildProgram::State;

#ifndef _WIN32

// Waits for the program's end as the event loop does, on its descriptor, up to a deadline that
// only a hung program reaches.
State WaitForEnd(ChildProgram& program) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (program.Poll() == State::kRunning && std::chrono::steady_clock::now() < deadline) {
    if (program.EndDescriptor() >= 0) {
      pollfd ended{program.EndDescriptor(), POLLIN, 0};
      ::poll(&ended, 1, 1000);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));  // no descriptor to wait on
    }
  }
  return program.Poll();
}

#endif

class ChildProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "Windows opens addresses through its shell, never a started program";
#endif
  }
};

TEST_F(ChildProgramTest, AnEndWithAnErrorIsAFailure) {
#ifndef _WIN32
  const struct {
    const char* script;
    State end;
  } cases[] = {
      {"exit 0", State::kSucceeded},
      {R"(echo "Couldn't find a suitable web browser!" >&2; exit 3)", State::kFailed},
      {"kill -KILL $$", State::kFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // Found on the search path, as a browser command's program is.
    const std::unique_ptr<ChildProgram> program = ChildProgram::Start("sh", {"-c", c.script});
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(WaitForEnd(*program), c.end);
    EXPECT_EQ(program->Poll(), c.end) << "an ended program keeps its end";
  }
#endif
}

TEST_F(ChildProgramTest, AProgramThatCannotRunDoesNotStart) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  for (const std::string& program : {std::string("/nowhere/web-browser"), folder.string()}) {
    SCOPED_TRACE(program);
    EXPECT_EQ(ChildProgram::Start(program, {"https://www.example.com/"}), nullptr);
  }
}

// The browser leads a session of its own, and the signals this program ignores or blocks are
// at their defaults in it: a terminal's Ctrl+C for this program does not reach it, and it ends
// on a signal as if started from a shell.
TEST_F(ChildProgramTest, RunsInItsOwnSessionWithTheSignalsAtTheirDefaults) {
#ifndef _WIN32
  const std::unique_ptr<ChildProgram> leader =
      ChildProgram::Start("sh", {"-c", R"sh([ "$(cut -d' ' -f6 /proc/$$/stat)" = "$$" ])sh"});
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(WaitForEnd(*leader), State::kSucceeded) << "not the leader of its own session";

  for (const bool block : {false, true}) {
    SCOPED_TRACE(block ? "SIGTERM blocked here" : "SIGTERM ignored here");
    struct sigaction previous {};
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    sigset_t previousMask;
    if (block) {
      ::pthread_sigmask(SIG_BLOCK, &mask, &previousMask);
    } else {
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      ::sigaction(SIGTERM, &ignore, &previous);
    }
    const std::unique_ptr<ChildProgram> program =
        ChildProgram::Start("sh", {"-c", "kill -TERM $$; exit 0"});
    if (block)
      ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    else
      ::sigaction(SIGTERM, &previous, nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(WaitForEnd(*program), State::kFailed) << "the signal did not end it";
  }
#endif
}

}  // namespace
}  // namespace velmora
