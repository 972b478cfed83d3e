#include "ui/MessageBoxes.h"

#include <QMessageBox>

#include "ui/ProgramTitle.h"

namespace velmora {

namespace {

class RealMessageBoxes final : public MessageBoxes {
 public:
  void Error(QWidget* owner, const QString& caption, const QString& text) override {
    QMessageBox::critical(owner, caption, text, QMessageBox::Ok);
  }
  void Warning(QWidget* owner, const QString& caption, const QString& text) override {
    QMessageBox::warning(owner, caption, text, QMessageBox::Ok);
  }
};

RealMessageBoxes gRealMessages;

}  // namespace

MessageBoxes& DesktopMessages() { return gRealMessages; }

QString GeneralErrorCaption() { return ApplicationTitle(); }

}  // namespace velmora
