#pragma once

#include "platform/ProgramLauncher.h"

namespace velmora {

// Starts the program directly (no shell), detached; only whether it started is looked at.
class DetachedProcessLauncher final : public ProgramLauncher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
};

// The real start, for the whole run.
ProgramLauncher& DetachedLauncher();

}  // namespace velmora
