#pragma once

#include <QString>
#include <vector>

#include "ui/Platform.h"

namespace velmora::testing {

// Records message boxes instead of showing them.
class MessageRecorder final : public MessageBoxes {
 public:
  struct Box {
    QString caption;
    QString text;
  };
  std::vector<Box> boxes;

  void Error(QWidget*, const QString& caption, const QString& text) override {
    boxes.push_back({caption, text});
  }
  void Warning(QWidget*, const QString& caption, const QString& text) override {
    boxes.push_back({caption, text});
  }
};

}  // namespace velmora::testing
