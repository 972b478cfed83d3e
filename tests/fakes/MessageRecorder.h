#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "ui/MessageBoxes.h"

namespace velmora::testing {

// Records message boxes instead of showing them.
class MessageRecorder final : public MessageBoxes {
 public:
  struct Box {
    QString caption;
    QString text;
  };
  std::vector<Box> boxes;
  // Called as each box comes up, to look at the program while the box would be open.
  std::function<void(const Box&)> shown;

  void Error(QWidget*, const QString& caption, const QString& text) override {
    Show({caption, text});
  }
  void Warning(QWidget*, const QString& caption, const QString& text) override {
    Show({caption, text});
  }

 private:
  void Show(Box box) {
    boxes.push_back(std::move(box));
    if (shown) shown(boxes.back());
  }
};

}  // namespace velmora::testing
