#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "PageTour.h"
#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "character/CharacterPage.h"
#include "equipment/CardContent.h"
#include "equipment/EquipmentPage.h"
#include "gamedb/GameDatabase.h"
#include "loadout/LoadoutPage.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramTitle.h"
#include "ui/Skin.h"
#include "ui/Translations.h"

// velmora_screenshots FOLDER SAMPLE_DATA [en]: starts the program off screen on a copy of the
// sample data folder and writes the loading window (loading.png) and every page of the main
// window in use (page-1.png, page-2.png, ... in tab order) into FOLDER: each page is pictured
// after the clicks of the end-to-end session (a character saved, an item upgraded, monsters
// drawn, a quest point shown); then the comparison window (compare.png): the toured item pinned
// and compared with itself three history steps back; then the equipment page with the results
// of a search open under its field (search.png); then the loadout page with a selected row whose
// needs the character, its stats reset, does not meet (loadout-unmet.png), and with an item no
// Wizard can use in every part (loadout-not-for-class.png). With "en" the interface speaks
// English and the sets the shots name are named in English.

namespace velmora {
namespace {

// The names the shots give their sets, as a player of the language would.
struct SetNames {
  QString Final;
  QString Foreign;
  QString Levelling;
};
SetNames Names() {
  if (CurrentLanguage() == Language::English)
    return {QStringLiteral("Final"), QStringLiteral("Not mine: warrior"),
            QStringLiteral("Levelling 60")};
  return {QStringLiteral("Финал"), QStringLiteral("Чужой: воин"), QStringLiteral("Прокачка 60")};
}

void Fail(const QString& text) {
  std::fprintf(stderr, "velmora_screenshots: %s\n", qPrintable(text));
}

// A message box would wait for a click nobody gives: say it and go on.
class PrintedMessages final : public MessageBoxes {
 public:
  void Error(QWidget*, const QString& caption, const QString& text) override {
    Fail(caption + ": " + text);
  }
  void Warning(QWidget*, const QString& caption, const QString& text) override {
    Fail(caption + ": " + text);
  }
};

bool CopyFolder(const QDir& from, const QDir& to) {
  QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to.filePath(from.relativeFilePath(source));
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) {
      Fail("cannot copy " + source);
      return false;
    }
  }
  return true;
}

template <class Save>
bool LoadoutShots(TfrmMain& frmMain, const Save& save) {
  LoadoutPage& loadout = *frmMain.PageOf<LoadoutPage>();
  frmMain.PageOf<CharacterPage>()->btnCharResetClick();
  frmMain.pg->setCurrentWidget(&loadout);
  int unmet = 0;
  for (int part = 1; part <= kLoadoutParts && unmet == 0; ++part)
    for (int k = 1; k <= 3; ++k)
      if (loadout.View().Rows()[part - 1].Req[k].State == LoadoutView::Mark::Unmet) unmet = part;
  if (unmet == 0) {
    Fail("no unmet need on the loadout page");
    return false;
  }
  loadout.listSlots->setFocus();
  loadout.SelectSlot(unmet);
  loadout.RenameSet(Names().Final);
  save(frmMain, "loadout-unmet.png");

  // The longest-named item of each part that a Wizard cannot use.
  const GameDatabase& db = Db();
  Loadout warriors;
  for (int part = 1; part <= kLoadoutParts; ++part) {
    std::uint16_t longest = 0;
    for (std::uint16_t row = 1; db.Equipment.Has(row); ++row)
      if (LoadoutPart(db, row) == part && UserIndex(db, row, 3) == 0 &&
          (longest == 0 || db.Equipment[row].Name.size() > db.Equipment[longest].Name.size()))
        longest = row;
    warriors.Slots[part] = {longest, {}};
  }
  loadout.NewSet(Names().Foreign);
  loadout.Restore(warriors);
  loadout.SelectSlot(0);
  save(frmMain, "loadout-not-for-class.png");
  return true;
}

// A widget drawn into a shot of the main window where it stands on the screen (a list or a tip
// is a window of its own).
void DrawOver(QPixmap& shot, const QWidget& window, QWidget& over) {
  QPainter(&shot).drawPixmap(window.mapFromGlobal(over.mapToGlobal(QPoint(0, 0))), over.grab());
}

// The chooser open over the sets, and the line beside "В комплект" with its tip.
bool SetsShots(TfrmMain& frmMain, const QDir& output) {
  LoadoutPage& loadout = *frmMain.PageOf<LoadoutPage>();
  loadout.ChooseSet(0);
  const Loadout final = loadout.View().Current();
  loadout.NewSet(Names().Levelling);
  loadout.ChooseSet(0);
  loadout.cmbSets->setFocus();
  loadout.cmbSets->showPopup();
  QPixmap shot = frmMain.grab();
  if (QWidget* list = loadout.cmbSets->view()->window(); list && list->isVisible())
    DrawOver(shot, frmMain, *list);
  loadout.cmbSets->hidePopup();
  bool ok = shot.save(output.filePath("loadout-sets.png"));

  // The orb of the set two levels higher on the card: what the set would gain.
  EquipmentPage& equipment = *frmMain.PageOf<EquipmentPage>();
  SharedItem orb = final.Slots[kLoadoutParts];
  orb.State.Upgrade = static_cast<std::uint8_t>(std::min(orb.State.Upgrade + 2, 9));
  frmMain.pg->setCurrentWidget(&equipment);
  if (orb.Item == 0 || !equipment.ShowUpgradedItem(orb.Item, orb.State)) {
    Fail("no orb in the set to weigh");
    return false;
  }
  QToolTip::showText(equipment.labLoadout->mapToGlobal(QPoint(0, 0)),
                     equipment.labLoadout->toolTip(), equipment.labLoadout);
  shot = frmMain.grab();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->inherits("QTipLabel") || !top->isVisible()) continue;
    // Above the line, inside the window, as a tip by the screen's foot shows.
    const QPoint line = equipment.labLoadout->mapToGlobal(QPoint(0, 0));
    const int right = frmMain.mapToGlobal(QPoint(frmMain.width(), 0)).x();
    top->move(std::min(line.x(), right - top->width() - 4), line.y() - top->height() - 4);
    DrawOver(shot, frmMain, *top);
  }
  QToolTip::hideText();
  ok = shot.save(output.filePath("equipment-swap.png")) && ok;
  if (!ok) Fail("cannot write the sets' shots");
  return ok;
}

int TakeScreenshots(const QDir& output, const QDir& sample, Language language) {
  QTemporaryDir work;
  if (!work.isValid() || !CopyFolder(sample, QDir(work.path()))) return 1;
  // The program reads its data from the current directory and writes the characters file there.
  QDir::setCurrent(work.path());
  PrintedMessages messages;

  bool ok = true;
  const auto save = [&](QWidget& window, const QString& name) {
    if (!window.grab().save(output.filePath(name))) {
      Fail("cannot write " + output.filePath(name));
      ok = false;
    }
  };
  {
    TfrmMain frmMain(messages, QString());  // the same pictures whatever the user last did
    UseLanguage(language);
    TfrmLoad frmLoad(frmMain, messages);
    frmLoad.show();
    save(frmLoad, "loading.png");
    frmLoad.timStartTimer();
    const QStringList faults = TourEveryPage(
        frmMain, [&](int page) { save(frmMain, QStringLiteral("page-%1.png").arg(page + 1)); });
    for (const QString& fault : faults) Fail(fault);
    if (!faults.isEmpty()) ok = false;
    EquipmentPage& equipment = *frmMain.PageOf<EquipmentPage>();
    equipment.btnCompare->click();
    for (int step = 0; step < 3; ++step) equipment.btnHprev->click();
    if (equipment.frmCompare) {
      save(*equipment.frmCompare, "compare.png");
    } else {
      Fail("no comparison window");
      ok = false;
    }
    equipment.btnCompare->click();  // unpinned: the window goes
    frmMain.pg->setCurrentWidget(&equipment);
    equipment.edSearch->setText(QStringLiteral("orb"));
    // The list is a window of its own: drawn in under the field, or above it without room.
    QPixmap shot = frmMain.grab();
    if (QAbstractItemView* list = equipment.edSearch->ResultList()) {
      QPoint at = equipment.edSearch->mapTo(&frmMain, QPoint(0, equipment.edSearch->height()));
      if (at.y() + list->height() > shot.height())
        at.ry() -= equipment.edSearch->height() + list->height();
      QPainter(&shot).drawPixmap(at, list->grab());
    }
    if (!shot.save(output.filePath("search.png"))) {
      Fail("cannot write " + output.filePath("search.png"));
      ok = false;
    }
    ok = LoadoutShots(frmMain, save) && ok;
    ok = SetsShots(frmMain, output) && ok;
    frmMain.close();
  }
  ReleaseTables(Db());
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "en")) {
    std::fprintf(stderr, "usage: velmora_screenshots FOLDER SAMPLE_DATA [en]\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  velmora::SetApplicationTitle(QStringLiteral("Velmora"));
  velmora::ApplyDarkSkin(app);
  const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  const QDir sample(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
  if (!sample.exists()) {
    velmora::Fail("no sample data folder " + sample.path());
    return 1;
  }
  if (!QDir().mkpath(output)) {
    velmora::Fail("cannot create " + output);
    return 1;
  }
  return velmora::TakeScreenshots(
      QDir(output), sample, argc == 4 ? velmora::Language::English : velmora::Language::Russian);
}
