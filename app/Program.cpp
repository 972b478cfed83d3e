#include "app/Program.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "app/Signals.h"
#include "gamedb/GameDatabase.h"
#include "platform/StartupTrace.h"
#include "ui/Fonts.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramTitle.h"
#include "ui/Skin.h"
#include "ui/Translations.h"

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

// Adds the interface font's faces once, before the first text is measured: when the loading
// window is about to show, or before a box that comes up first (an unreadable characters file).
// Until then the windows measure no text; left until they are made, fontconfig's start-up
// falls in the timer's wait instead of before it.
class InterfaceFaces {
 public:
  void Add() {
    if (added_) return;
    added_ = true;
    AddTahomaMetricFaces();
  }

 private:
  bool added_ = false;
};

// Once a termination signal has come nobody is there to answer a box, and a box would keep
// the program from ending: what it would say goes to the error output instead.
class UnattendedMessages final : public MessageBoxes {
 public:
  UnattendedMessages(MessageBoxes& boxes, const bool& unattended, InterfaceFaces& faces)
      : boxes_(boxes), unattended_(unattended), faces_(faces) {}

  void Error(QWidget* owner, const QString& caption, const QString& text) override {
    if (unattended_) return Print(caption, text);
    faces_.Add();
    boxes_.Error(owner, caption, text);
  }
  void Warning(QWidget* owner, const QString& caption, const QString& text) override {
    if (unattended_) return Print(caption, text);
    faces_.Add();
    boxes_.Warning(owner, caption, text);
  }

 private:
  static void Print(const QString& caption, QString text) {
    text.replace('\r', '\n');
    std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    std::fflush(stderr);
  }

  MessageBoxes& boxes_;
  const bool& unattended_;
  InterfaceFaces& faces_;
};

// Traces the first paint of a window, for the start-up trace.
class FirstPaintTrace final : public QObject {
 public:
  FirstPaintTrace(QWidget* window, const char* phase) : QObject(window), phase_(phase) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      TraceStartup(phase_);
    }
    return false;
  }

 private:
  const char* phase_;
};

}  // namespace

int RunProgram(int argc, char** argv, std::function<void(TfrmMain&)> onShown,
               MessageBoxes& messages) {
  // First of all, so that a signal in the first moments or while the start-up box is open
  // still closes the program the normal way.
  CatchTerminationSignals();
  TraceStartup("main");
  bool signalled = false;
  QPointer<TfrmMain> window;
  QApplication app(argc, argv);
  TraceStartup("application made");
  SetApplicationTitle(ProgramName());
  ApplyDarkSkinLook(app);
  TraceStartup("skin applied");
  InterfaceFaces faces;
  UnattendedMessages boxes(messages, signalled, faces);
  const auto endUnattended = [&signalled, &window] {
    signalled = true;
    // A box open now would never be answered.
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
    if (window) window->close();
  };
  OnTerminationSignals(&app, endUnattended);
#ifdef _WIN32
  // Windows ending the session (log off, shut down) asks first (WM_QUERYENDSESSION): the
  // roster is saved then, as at a close signal, before the process is ended. Elsewhere a
  // session manager may ask at any checkpoint, and the end of a session is a signal.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [endUnattended](QSessionManager&) { endUnattended(); });
#endif
  int result = 0;
  bool saveFailed = false;
  {
    TfrmMain frmMain(boxes);
    TraceStartup("main window made, roster read");
    TfrmLoad frmLoad(frmMain, boxes);
    TraceStartup("loading window made, its timer started");
    window = &frmMain;
    // The close ends the program wherever it runs, also inside the loading sequence, whose
    // showing of the main window would otherwise cancel the end.
    QObject::connect(&frmMain, &TfrmMain::Closed, &app, [] { QCoreApplication::exit(); });
    // A signal that came while the window was being made.
    if (signalled) QTimer::singleShot(0, &frmMain, &QWidget::close);
    if (onShown) new FirstShow(&frmMain, std::move(onShown));
    new FirstPaintTrace(&frmLoad, "loading window painted");
    new FirstPaintTrace(&frmMain, "main window painted");
    faces.Add();
    TraceStartup("interface font added");
    frmLoad.show();
    TraceStartup("loading window shown");
    result = app.exec();
    saveFailed = frmMain.SaveFailed();
  }
  ReleaseTables(Db());
  // The failure went to the error output; the status tells whoever sent the signal.
  if (result == 0 && signalled && saveFailed) result = 1;
  return result;
}

}  // namespace velmora
