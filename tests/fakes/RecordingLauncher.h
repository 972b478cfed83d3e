#pragma once

#include <string>
#include <vector>

#include "platform/ProgramLauncher.h"

namespace velmora::testing {

// Records every program start, program first, instead of starting anything; each start
// succeeds unless `fails` is set.
class RecordingLauncher final : public ProgramLauncher {
 public:
  using Words = std::vector<std::string>;
  std::vector<Words> started;
  bool fails = false;
  bool Start(const std::string& program, const Words& arguments) override {
    Words all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    started.push_back(all);
    return !fails;
  }
};

}  // namespace velmora::testing
