#include "ui/ProgramTitle.h"

namespace velmora {

namespace {
// Made when first asked for, not before main.
QString& Title() {
  static QString title = QStringLiteral("Velmora");
  return title;
}
}  // namespace

QString ProgramName() { return QStringLiteral("Velmora"); }

QString ApplicationTitle() { return Title(); }
void SetApplicationTitle(const QString& title) { Title() = title; }

QString FileVersion() { return QStringLiteral(VELMORA_VERSION); }

}  // namespace velmora
