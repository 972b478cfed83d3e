#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <string_view>

#include "KeyboardTour.h"
#include "PageTour.h"
#include "app/MainUnit.h"
#include "app/Program.h"
#include "equipment/EquipmentPage.h"
#include "equipment/ItemCode.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"
#include "tests/support/OffscreenFonts.h"
#include "ui/MessageBoxes.h"

// velmora_e2e_driver: the program as it starts from its own folder, with a user's session
// played on the main window once it is shown: every page used with clicks (with --keyboard, with
// key presses alone), then the window closed; on its output a line "left: ..." with the page,
// item, monsters, quest point and loadout it closed on. With --report it only prints "shown: ..." with the
// same of the window as it first appears, and closes it. Exit status: the program's, or 3 when a
// click or a key missed its effect, a message box came up or the main window never appeared.

namespace velmora {
namespace {

void Complain(const QString& text) {
  std::fprintf(stderr, "velmora_e2e_driver: %s\n", qPrintable(text));
}

// A message box would wait for a click nobody gives; with the sample data none is expected.
class FailingMessages final : public MessageBoxes {
 public:
  int Count = 0;
  void Error(QWidget*, const QString& caption, const QString& text) override {
    Complain("message box: " + caption + ": " + text);
    ++Count;
  }
  void Warning(QWidget*, const QString& caption, const QString& text) override {
    Error(nullptr, caption, text);
  }
};

// The page, the item card with its upgrades, the monsters drawn, the quest point shown and the
// loadout.
QString Describe(TfrmMain& frmMain) {
  const EquipmentView& equipment = frmMain.PageOf<EquipmentPage>()->View();
  const MonsterView& monsters = frmMain.PageOf<MonsterPage>()->View();
  const QuestView& quests = frmMain.PageOf<QuestPage>()->View();
  QStringList drawn;
  for (std::size_t i = 0; i < monsters.Rows().size(); ++i)
    if (monsters.Selected(i)) drawn << QString::number(monsters.Rows()[i]);
  const Loadout& loadout = frmMain.PageOf<LoadoutPage>()->View().Current();
  return QStringLiteral("page=%1 kind=%2 item=%3 %4 map=%5 monsters=%6 quest=%7 point=%8 "
                        "loadout=%9")
      .arg(frmMain.pg->currentIndex())
      .arg(equipment.TreeKind())
      .arg(equipment.ViewedItem())
      .arg(QString::fromStdString(ItemCode({equipment.ViewedItem(), equipment.Upgrade()})))
      .arg(monsters.CurrentMobMap())
      .arg(drawn.join(','))
      .arg(quests.Quest())
      .arg(quests.ShownPoint())
      .arg(QString::fromStdString(LoadoutCode(loadout)));
}

void Print(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  velmora::testing::UseSystemFontsOffscreen();
#ifdef _WIN32
  // The tests hand over their own configuration folder as on Linux; Windows keeps the settings
  // in the user's application data, which no environment variable moves.
  if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       qEnvironmentVariable("XDG_CONFIG_HOME"));
#endif
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const bool report = mode == "--report";
  const bool keyboard = mode == "--keyboard";
  velmora::FailingMessages messages;
  bool shown = false;
  QStringList faults;
  const int status = velmora::RunProgram(argc, argv, [&](velmora::TfrmMain& frmMain) {
    shown = true;
    if (report) {
      velmora::Print("shown: " + velmora::Describe(frmMain));
      QStringList tabs;
      for (int tab = 0; tab < frmMain.pg->count(); ++tab) tabs << frmMain.pg->tabText(tab);
      velmora::Print("tabs: " + tabs.join(u'|'));
    } else {
      faults = keyboard ? velmora::TourByKeyboard(frmMain) : velmora::TourEveryPage(frmMain);
      velmora::Print("left: " + velmora::Describe(frmMain));
    }
    frmMain.close();
  }, messages);
  for (const QString& fault : faults) velmora::Complain(fault);
  if (!shown) velmora::Complain("the main window never appeared");
  if (status != 0) return status;
  return shown && faults.isEmpty() && messages.Count == 0 ? 0 : 3;
}
