#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "app/Signals.h"
#include "gamedb/InitUnit.h"
#include "ui/Artwork.h"
#include "ui/Platform.h"
#include "ui/Skin.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmora::SetApplicationTitle(QStringLiteral("Velmora"));
  velmora::ApplyDarkSkin(app);
  app.setWindowIcon(QIcon(QPixmap::fromImage(velmora::ProgramIcon(64))));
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
