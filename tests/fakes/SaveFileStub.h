#pragma once

#include <optional>
#include <vector>

#include "ui/SaveFileChooser.h"

namespace velmora::testing {

// Answers the save dialog with the test's path, or cancels when it has none; keeps what was
// asked.
class SaveFileStub final : public SaveFileChooser {
 public:
  std::optional<QString> answer;
  std::vector<SaveFileRequest> requests;

  std::optional<QString> ChooseSaveFile(QWidget*, const SaveFileRequest& request) override {
    requests.push_back(request);
    return answer;
  }
};

}  // namespace velmora::testing
