#include "ui/MessageBoxes.h"

#include <QMessageBox>

#include "ui/ProgramTitle.h"

namespace velmora {

namespace {

// A file name or an address in a box's text can be selected and copied.
void ShowBox(QMessageBox::Icon icon, QWidget* owner, const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

class RealMessageBoxes final : public MessageBoxes {
 public:
  void Error(QWidget* owner, const QString& caption, const QString& text) override {
    ShowBox(QMessageBox::Critical, owner, caption, text);
  }
  void Warning(QWidget* owner, const QString& caption, const QString& text) override {
    ShowBox(QMessageBox::Warning, owner, caption, text);
  }
};

}  // namespace

// Made when first asked for, not before main.
MessageBoxes& DesktopMessages() {
  static RealMessageBoxes boxes;
  return boxes;
}

QString GeneralErrorCaption() { return ApplicationTitle(); }

}  // namespace velmora
