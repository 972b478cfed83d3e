#include "app/Program.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "app/Signals.h"
#include "gamedb/InitUnit.h"
#include "ui/Platform.h"
#include "ui/Skin.h"

namespace velmora {

namespace {

// Runs the hook once, from the event loop, after the first show of the main window: by then
// the loading sequence has finished and the window is on the screen.
class FirstShow final : public QObject {
 public:
  FirstShow(TfrmMain* main, std::function<void(TfrmMain&)> hook)
      : QObject(main), main_(main), hook_(std::move(hook)) {
    main->installEventFilter(this);
  }

  // Compares plain object pointers: the filter also sees the window's last events while it
  // is being destroyed, when it is no longer a TfrmMain.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent() && hook_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, main_, [main = main_, hook = std::exchange(hook_, {})] {
        if (main) hook(*main);
      });
    }
    return false;
  }

 private:
  QPointer<TfrmMain> main_;
  std::function<void(TfrmMain&)> hook_;
};

}  // namespace

int RunProgram(int argc, char** argv, std::function<void(TfrmMain&)> onShown,
               MessageBoxes& messages) {
  QApplication app(argc, argv);
  SetApplicationTitle(QStringLiteral("Velmora"));
  ApplyDarkSkin(app);
  int result = 0;
  {
    TfrmMain frmMain(messages);
    TfrmLoad frmLoad(frmMain, messages);
    CloseOnTerminationSignals(&frmMain);
    if (onShown) new FirstShow(&frmMain, std::move(onShown));
    frmLoad.show();
    result = app.exec();
  }
  ReleaseTables(Db());
  return result;
}

}  // namespace velmora
