#include "ui/ProgramTitle.h"

namespace velmora {

namespace {
QString gTitle = QStringLiteral("Velmora");
}  // namespace

QString ProgramName() { return QStringLiteral("Velmora"); }

QString ApplicationTitle() { return gTitle; }
void SetApplicationTitle(const QString& title) { gTitle = title; }

QString FileVersion() { return QStringLiteral(VELMORA_VERSION); }

}  // namespace velmora
