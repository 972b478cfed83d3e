#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ProgramLauncher.h"

namespace velmora::testing {

// Records every program start, program first, instead of starting anything; each start
// succeeds unless `fails` is set. A started program can be made to fail afterwards.
class RecordingLauncher final : public ProgramLauncher {
 public:
  using Words = std::vector<std::string>;
  std::vector<Words> started;
  bool fails = false;

  bool Start(const std::string& program, const Words& arguments, Failure failed) override {
    Words all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    started.push_back(all);
    // A program that never started never fails later.
    failures_.push_back(fails ? Failure() : std::move(failed));
    return !fails;
  }

  // The program of `started[index]` ends with an error, as a real one would tell it.
  void EndWithError(std::size_t index) {
    if (index < failures_.size() && failures_[index]) std::exchange(failures_[index], {})();
  }

 private:
  std::vector<Failure> failures_;
};

}  // namespace velmora::testing
