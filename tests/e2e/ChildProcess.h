#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// A program run to its end by a test: started in `Folder` with its output and error output
// into files, some environment variables set (a value) or removed (nothing), and killed when it
// still runs at the deadline.
struct ChildRun {
  std::filesystem::path Program;
  std::vector<std::string> Arguments;
  std::filesystem::path Folder;
  std::vector<std::pair<std::string, std::optional<std::string>>> Environment;
  std::filesystem::path Output;
  std::filesystem::path ErrorOutput;
  std::chrono::milliseconds Deadline = std::chrono::minutes(3);
};

// What became of the run.
constexpr int kChildNotStarted = -1;
constexpr int kChildKilledAtDeadline = -2;
constexpr int kChildEndedBySignal = -3;

// The child's exit code, or one of the negative values above.
int RunChild(const ChildRun& run);

}  // namespace velmora::testing
