#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velmora {

// A program started from this one, directly (no shell), in a session of its own: it runs on by
// itself, and this object only learns how it ended. Letting go of it neither stops the program
// nor waits for it. Linux only: Windows opens addresses through its shell.
class ChildProgram {
 public:
  enum class State { kRunning, kSucceeded, kFailed };

  // Nothing when the program could not be started (not found, not runnable).
  static std::unique_ptr<ChildProgram> Start(const std::string& program,
                                             const std::vector<std::string>& arguments);

  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;
  ~ChildProgram();

  // A descriptor that becomes readable once the program has ended, for an event loop to
  // watch; -1 where the system offers none (then Poll() from time to time).
  int EndDescriptor() const { return endDescriptor_; }

  // Whether it still runs, or how it ended: status 0 is success, another status or a signal a
  // failure. An ended program is collected by the first call that sees it end.
  State Poll();

 private:
  ChildProgram(int pid, int endDescriptor) : pid_(pid), endDescriptor_(endDescriptor) {}

  int pid_;
  int endDescriptor_;
  State state_ = State::kRunning;
};

}  // namespace velmora
