#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Starts a program with its arguments, without a shell and without waiting for it.
class ProgramLauncher {
 public:
  // Called at most once, later, from the event loop of the thread that started the program:
  // the program started but did not do its work (it ended with an error soon after).
  using Failure = std::function<void()>;

  virtual ~ProgramLauncher() = default;
  // False when the program could not be started at all; `failed` is then never called.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments,
                     Failure failed) = 0;
};

}  // namespace velmora
