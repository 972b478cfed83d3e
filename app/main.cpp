#include <QApplication>

#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "app/Signals.h"
#include "ui/Platform.h"
#include "ui/Skin.h"
#include "gamedb/InitUnit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmora::SetApplicationTitle(QStringLiteral("Velmora"));
  velmora::ApplyDarkSkin(app);
  int result = 0;
  {
    velmora::TfrmLoad frmLoad;
    velmora::TfrmMain frmMain(&frmLoad);
    velmora::CloseOnTerminationSignals(&frmMain);
    frmLoad.show();
    result = app.exec();
  }
  velmora::ReleaseTables();
  return result;
}
