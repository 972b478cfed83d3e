#include "ui/ProcessLauncher.h"

#include <QProcess>
#include <QStringList>

namespace velmora {

bool DetachedProcessLauncher::Start(const std::string& program,
                                    const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  return QProcess::startDetached(QString::fromStdString(program), list);
}

ProgramLauncher& DetachedLauncher() {
  static DetachedProcessLauncher launcher;
  return launcher;
}

}  // namespace velmora
