#pragma once

#include <string>
#include <vector>

namespace velmora {

// Starts a program with its arguments, without a shell and without waiting for it; says
// whether it could be started.
class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace velmora
