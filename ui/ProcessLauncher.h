#pragma once

#include "platform/ProgramLauncher.h"

namespace velmora {

// Starts the program directly (no shell), detached; the outcome is not looked at.
class DetachedProcessLauncher final : public ProgramLauncher {
 public:
  void Start(const std::string& program, const std::vector<std::string>& arguments) override;
};

// The real start, for the whole run.
ProgramLauncher& DetachedLauncher();

}  // namespace velmora
