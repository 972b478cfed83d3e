#include <QString>
#include <cstdio>
#include <string_view>

#include "KeyboardTour.h"
#include "PageTour.h"
#include "app/MainUnit.h"
#include "app/Program.h"
#include "ui/Platform.h"

// velmora_e2e_driver: the program as it starts from its own folder, with a user's session
// played on the main window once it is shown: every page used with clicks (with --keyboard, with
// key presses alone), then the window closed. Exit status: the program's, or 3 when a click or
// a key missed its effect, a message box came up or the main window never appeared.

namespace velmora {
namespace {

void Say(const QString& text) {
  std::fprintf(stderr, "velmora_e2e_driver: %s\n", qPrintable(text));
}

// A message box would wait for a click nobody gives; with the sample data none is expected.
class FailingMessages final : public MessageBoxes {
 public:
  int Count = 0;
  void Error(QWidget*, const QString& caption, const QString& text) override {
    Say("message box: " + caption + ": " + text);
    ++Count;
  }
  void Warning(QWidget*, const QString& caption, const QString& text) override {
    Error(nullptr, caption, text);
  }
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  velmora::FailingMessages messages;
  bool shown = false;
  QStringList faults;
  const bool keyboard = argc > 1 && std::string_view(argv[1]) == "--keyboard";
  const int status = velmora::RunProgram(argc, argv, [&](velmora::TfrmMain& frmMain) {
    shown = true;
    faults = keyboard ? velmora::TourByKeyboard(frmMain) : velmora::TourEveryPage(frmMain);
    frmMain.close();
  }, messages);
  for (const QString& fault : faults) velmora::Say(fault);
  if (!shown) velmora::Say("the main window never appeared");
  if (status != 0) return status;
  return shown && faults.isEmpty() && messages.Count == 0 ? 0 : 3;
}
