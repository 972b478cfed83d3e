/*
 * Supplies the desktop message boxes and the program's name, title and version strings. The title
 * is a global that SetApplicationTitle replaces, and error captions read it at the time of each
 * call.
 */
#include "ui/Platform.h"

#include <QMessageBox>

namespace velmora {

namespace {

class RealMessageBoxes final : public MessageBoxes {
 public:
  void Error(QWidget* owner, const QString& caption, const QString& text) override {
    // Modal, with only an OK button.
    QMessageBox::critical(owner, caption, text, QMessageBox::Ok);
  }
  void Warning(QWidget* owner, const QString& caption, const QString& text) override {
    QMessageBox::warning(owner, caption, text, QMessageBox::Ok);
  }
};

RealMessageBoxes gRealMessages;
QString gTitle = QStringLiteral("Velmora");

}  // namespace

MessageBoxes& DesktopMessages() { return gRealMessages; }


QString ProgramName() { return QStringLiteral("Velmora"); }

QString ApplicationTitle() { return gTitle; }
void SetApplicationTitle(const QString& title) { gTitle = title; }

// The string the VELMORA_VERSION macro expands to at build time.
QString FileVersion() { return QStringLiteral(VELMORA_VERSION); }

QString GeneralErrorCaption() { return ApplicationTitle(); }

}  // namespace velmora
