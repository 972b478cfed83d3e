#pragma once

#include <string>
#include <vector>

#include "platform/ProgramLauncher.h"

namespace velmora::testing {

// Records every program start, program first, instead of starting anything.
class RecordingLauncher final : public ProgramLauncher {
 public:
  using Words = std::vector<std::string>;
  std::vector<Words> started;
  void Start(const std::string& program, const Words& arguments) override {
    Words all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    started.push_back(all);
  }
};

}  // namespace velmora::testing
