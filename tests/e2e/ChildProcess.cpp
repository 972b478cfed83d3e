/*
 * Runs a test's child program to its end with its output and error output sent to files, a working
 * folder, a changed environment and a deadline. On Windows it uses CreateProcessW and elsewhere
 * fork and execv. Both return the child's exit code or one of the negative kChild results, and the
 * ended-by-signal result comes only from the POSIX version. On Windows the environment is changed
 * in this process around the start and restored right after, since the child inherits it, while on
 * POSIX only the forked child changes it.
 */
#include "ChildProcess.h"

#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace velmora::testing {

#ifdef _WIN32

namespace {

// The first call, with no buffer, returns the needed length, and the second fills a string of that
// size. Empty input gives an empty string.
std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                      length);
  return wide;
}

// A file handle the child inherits as its output.
HANDLE InheritedFile(const std::filesystem::path& file) {
  // The inheritable flag lets the handle pass to the child through CreateProcessW's inherit
  // argument. CREATE_ALWAYS empties an existing file, and the share flags let the test read the
  // file while the handle is still open.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Sets the variables in this process for as long as it lives (the child inherits them), and
// puts back what was there.
class EnvironmentChange {
 public:
  explicit EnvironmentChange(const ChildRun& run) {
    for (const auto& [name, value] : run.Environment) {
      const std::wstring wideName = Wide(name);
      std::optional<std::wstring> old;
      // The size returned includes the terminator. The second call returns the length without it,
      // so the resize trims it off. An absent variable leaves old empty, and restoring it removes
      // the variable again.
      if (const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0); size > 0) {
        std::wstring text(size, L'\0');
        text.resize(GetEnvironmentVariableW(wideName.c_str(), text.data(), size));
        old = std::move(text);
      }
      // A null value removes the variable.
      SetEnvironmentVariableW(wideName.c_str(), value ? Wide(*value).c_str() : nullptr);
      saved_.emplace_back(wideName, std::move(old));
    }
  }
  EnvironmentChange(const EnvironmentChange&) = delete;
  EnvironmentChange& operator=(const EnvironmentChange&) = delete;
  // Restoring in reverse order means a name listed twice ends with the value saved first, which is
  // the one it had before the change.
  ~EnvironmentChange() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      SetEnvironmentVariableW(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
  }

 private:
  std::vector<std::pair<std::wstring, std::optional<std::wstring>>> saved_;
};

}  // namespace

int RunChild(const ChildRun& run) {
  std::wstring command = L"\"" + run.Program.wstring() + L"\"";
  for (const std::string& argument : run.Arguments) command += L" \"" + Wide(argument) + L"\"";
  HANDLE out = InheritedFile(run.Output);
  HANDLE err = InheritedFile(run.ErrorOutput);
  // When either file fails to open, the other one is closed so no handle is left open, and the run
  // counts as not started.
  if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    if (err != INVALID_HANDLE_VALUE) CloseHandle(err);
    return kChildNotStarted;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  BOOL started = FALSE;
  {
    // The block scope ends the environment change as soon as CreateProcessW returns, whether or
    // not the start succeeded.
    const EnvironmentChange environment(run);
    started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                             nullptr, run.Folder.c_str(), &startup, &process);
  }
  // The child holds its own inherited copies, so the parent's handles can be closed once the
  // process has started.
  CloseHandle(out);
  CloseHandle(err);
  if (!started) return kChildNotStarted;
  CloseHandle(process.hThread);
  int result = kChildKilledAtDeadline;
  // The wait is limited to the deadline in milliseconds. On a timeout the child is terminated and
  // waited for, so it no longer holds the output files when the caller reads them.
  if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(run.Deadline.count())) ==
      WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result = static_cast<int>(code);
  } else {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  CloseHandle(process.hProcess);
  return result;
}

#else

int RunChild(const ChildRun& run) {
  std::vector<std::string> words{run.Program.string()};
  words.insert(words.end(), run.Arguments.begin(), run.Arguments.end());
  std::vector<char*> argv;
  // argv points into words, which must stay alive and unchanged until execv runs in the child.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) return kChildNotStarted;
  if (pid == 0) {
    // Exit codes 120, 121 and 122 tell a failed chdir, a failed redirect and a failed execv apart.
    // The caller receives them as ordinary exit statuses.
    if (chdir(run.Folder.c_str()) != 0) _exit(120);
    if (!freopen(run.ErrorOutput.c_str(), "w", stderr) ||
        !freopen(run.Output.c_str(), "w", stdout))
      _exit(121);
    // These changes happen only in the forked child, so the test process keeps its own
    // environment.
    for (const auto& [name, value] : run.Environment) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    // execv takes the program path as given and does no PATH search. Returning from it means it
    // failed.
    execv(argv[0], argv.data());
    _exit(122);
  }
  const auto deadline = std::chrono::steady_clock::now() + run.Deadline;
  int status = 0;
  // Polls every 50 ms until the child exits. Past the deadline it kills the child and reaps it
  // before returning.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return kChildKilledAtDeadline;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Any status other than a normal exit, such as a signal, maps to kChildEndedBySignal.
  if (!WIFEXITED(status)) return kChildEndedBySignal;
  return WEXITSTATUS(status);
}

#endif

}  // namespace velmora::testing
