#include "platform/ChildProgram.h"

#ifndef _WIN32
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace velmora {

#ifdef _WIN32

std::unique_ptr<ChildProgram> ChildProgram::Start(const std::string&,
                                                  const std::vector<std::string>&) {
  return nullptr;
}

ChildProgram::~ChildProgram() = default;

ChildProgram::State ChildProgram::Poll() { return state_; }

#else

namespace {

// The program's own signal settings never reach the child: every signal at its default and
// none blocked, as if it had been started from a shell.
class SpawnSettings {
 public:
  SpawnSettings() {
    posix_spawnattr_init(&attributes_);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes_, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes_, &signals);
    // A session of its own: a terminal's Ctrl+C or hang-up meant for this program, or its
    // process group ending, leaves the browser alone.
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
  }
  ~SpawnSettings() { posix_spawnattr_destroy(&attributes_); }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  const posix_spawnattr_t* Get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

int OpenEndDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  const long descriptor = ::syscall(SYS_pidfd_open, pid, 0);
  return descriptor < 0 ? -1 : static_cast<int>(descriptor);
#else
  (void)pid;
  return -1;
#endif
}

}  // namespace

std::unique_ptr<ChildProgram> ChildProgram::Start(const std::string& program,
                                                  const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const SpawnSettings settings;
  pid_t pid = 0;
  // The C library reports a program that cannot be run (not found, not executable) here, as
  // the spawn's result.
  if (::posix_spawnp(&pid, program.c_str(), nullptr, settings.Get(), argv.data(), environ) != 0)
    return nullptr;
  // The child is not collected before Poll does it, so its number stays its own until then.
  return std::unique_ptr<ChildProgram>(new ChildProgram(pid, OpenEndDescriptor(pid)));
}

ChildProgram::~ChildProgram() {
  if (endDescriptor_ >= 0) ::close(endDescriptor_);
}

ChildProgram::State ChildProgram::Poll() {
  if (state_ != State::kRunning) return state_;
  int status = 0;
  pid_t ended = 0;
  do {
    ended = ::waitpid(pid_, &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return state_;
  if (ended < 0) {
    // Collected elsewhere: how it ended is unknown, so it is not taken for a failure.
    state_ = State::kSucceeded;
  } else {
    state_ = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? State::kSucceeded : State::kFailed;
  }
  return state_;
}

#endif

}  // namespace velmora
