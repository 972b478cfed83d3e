#pragma once

#include <QString>

class QWidget;

namespace velmora {

// Message boxes go through this interface, handed to each window and page, so tests can record
// them instead of blocking.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Error(QWidget* owner, const QString& caption, const QString& text) = 0;
  virtual void Warning(QWidget* owner, const QString& caption, const QString& text) = 0;
};

// The real message boxes of the desktop.
MessageBoxes& DesktopMessages();

// Caption of the general error box for input/output errors.
QString GeneralErrorCaption();

}  // namespace velmora
