/*
 * Checks the loading window's start, phase by phase, by recording each Progress signal as a
 * position and message, or by taking a snapshot of the bar and label whenever a message box comes
 * up. Tests that build the windows call the start timer's slot directly, so the whole load runs at
 * once before the checks. They cover the order of phase and picture messages, how the bar advances
 * as base plus 20 times row over row count for each table, boxes for unreadable files raised
 * mid-load without stopping it, and the main window's title, layout and accessible names. A final
 * test runs the real message loop to show that closing the main window ends it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

#include "UiFixture.h"
#include "equipment/EquipmentPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"
#include "ui/ProgramTitle.h"

namespace velmora::testing {
namespace {

using LoadingSequence = UiTest;

// One recorded moment: a bar position with the text shown beside it.
struct Step {
  int position;
  QString message;
};

TEST_F(LoadingSequence, WithoutAnyFileRunsToTheEndSilently) {
  CreateWindows();
  std::vector<Step> steps;
  QObject::connect(frmLoad.get(), &TfrmLoad::Progress, [&](int position, const QString& message) {
    steps.push_back({position, message});
  });
  EXPECT_EQ(frmLoad->labProg->text(), QStringLiteral("Инициализация..."));
  EXPECT_EQ(frmLoad->prog->value(), 0);
  EXPECT_TRUE(frmLoad->timStart->isActive());
  frmLoad->show();
  // Runs the load at once; the timer must be stopped afterwards so that it cannot start the load a
  // second time.
  frmLoad->timStartTimer();
  EXPECT_FALSE(frmLoad->timStart->isActive());

  // Positions in order, each change once.
  std::vector<int> positions;
  // One position is reported with several messages, so repeats next to each other are folded into
  // one.
  for (const Step& s : steps)
    if (positions.empty() || positions.back() != s.position) positions.push_back(s.position);
  // Up to 20 the steps are fixed; then each of the 192 equipment rows moves the bar to 20 + 20 * i
  // / 192, e.g. row 96 to 30, and rows that land on the same integer add no new position.
  std::vector<int> expected = {0, 2, 4, 6, 8, 10, 12, 14, 16, 20};
  for (int i = 1; i <= 192; ++i) {
    const int p = 20 + 20 * i / 192;
    if (expected.back() != p) expected.push_back(p);
  }
  // After the equipment ends at 40 the next position is 60 directly; the monsters' 165 rows then
  // move the bar from 60 to 80 in the same way.
  expected.push_back(60);
  for (int i = 1; i <= 165; ++i) {
    const int p = 60 + 20 * i / 165;
    if (expected.back() != p) expected.push_back(p);
  }
  expected.push_back(100);
  EXPECT_EQ(positions, expected);

  // The table messages in order, between the maps and the pictures.
  QStringList messages;
  // Map and picture messages, and repeats, are dropped, leaving one message per loading phase.
  for (const Step& s : steps)
    if (!s.message.startsWith(QStringLiteral("Загрузка карты")) &&
        !s.message.startsWith(QStringLiteral("Загрузка картинки")) &&
        (messages.isEmpty() || messages.back() != s.message))
      messages << s.message;
  EXPECT_EQ(
      messages,
      (QStringList{
          QStringLiteral("Загрузка классификаторов..."), QStringLiteral("Загрузка предметов..."),
          QStringLiteral("Загрузка мобов..."), QStringLiteral("Загрузка квестов..."),
          QStringLiteral("Загрузка скилов..."), QStringLiteral("Загрузка апгрейдов..."),
          QStringLiteral("Настройка интерфейса..."), QStringLiteral("Загрузка завершена")}));
  // The first map is announced even though no map file exists.
  EXPECT_EQ(steps.front().message, QStringLiteral("Загрузка карты: BloodyIce..."));

  // Missing files raise no box: no map image is loaded and every equipment row keeps picture index
  // 0.
  EXPECT_TRUE(this->messages.boxes.empty());
  EXPECT_EQ(frmMain->Pictures.imgMap.Count(), 0);
  for (std::size_t i = 1; i <= Db().Equipment.HighSlot(); ++i)
    EXPECT_EQ(frmMain->Pictures.ImageIndex.Equipment[i], 0);
  EXPECT_TRUE(frmMain->isVisible());
  EXPECT_FALSE(frmLoad->isVisible());
}

// The path is written with the platform's separators, as the loader shows it.
QString PictureMessage(const std::string& picture) {
  return QStringLiteral("Загрузка картинки: ") +
         QDir::toNativeSeparators("Images/" + QString::fromStdString(picture)) + "...";
}

// Each row that names a picture shows its own message, in row order, then moves the bar to
// base + 20 * i / N; rows that share a file show it once each.
TEST_F(LoadingSequence, EveryRowShowsItsPictureMessageThenMovesTheBar) {
  CreateWindows();
  std::vector<Step> steps;
  QObject::connect(frmLoad.get(), &TfrmLoad::Progress, [&](int position, const QString& message) {
    steps.push_back({position, message});
  });
  frmLoad->show();
  frmLoad->timStartTimer();

  std::vector<Step> expected;
  int position = 20;
  QString message = QStringLiteral("Загрузка апгрейдов...");
  // Rebuilds the expected steps of one table: a picture message at the current position for each
  // row that names a picture, then the bar at base + 20 * i / n. An empty table, when
  // jumpWhenEmpty is set, moves the bar once to base + 20. position and message carry over from
  // one call to the next, so a row without a picture repeats the last message. For equipment, row
  // 1 gives 20 + 20 / 192 = 20 and row 10 gives 21.
  const auto rows = [&](const auto& table, int base, bool jumpWhenEmpty) {
    const std::size_t n = table.HighSlot();
    if (n == 0 && jumpWhenEmpty) expected.push_back({position = base + 20, message});
    for (std::size_t i = 1; i <= n; ++i) {
      if (!table[i].Picture.empty())
        expected.push_back({position, message = PictureMessage(table[i].Picture)});
      expected.push_back({position = base + static_cast<int>(20 * i / n), message});
    }
  };
  const GameDatabase& db = Db();
  rows(db.Equipment, 20, true);
  rows(db.Items, 40, true);
  rows(db.Monsters, 60, true);
  rows(db.Skills, 80, false);
  ASSERT_EQ(db.Equipment.HighSlot(), 192u);
  EXPECT_EQ(expected[0].message, QStringLiteral("Загрузка картинки: ") +
                                     QDir::toNativeSeparators("Images/GS00") + "...");
  EXPECT_EQ(expected.back().position, 100);

  // Comparison starts after the step that announces the upgrades at 20; the size check keeps
  // start[i + 1] inside the recording.
  const auto start = std::find_if(steps.begin(), steps.end(), [](const Step& s) {
    return s.position == 20 && s.message == QStringLiteral("Загрузка апгрейдов...");
  });
  ASSERT_NE(start, steps.end());
  ASSERT_GT(steps.end() - start, static_cast<std::ptrdiff_t>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(start[i + 1].position, expected[i].position) << i;
    EXPECT_EQ(start[i + 1].message.toStdString(), expected[i].message.toStdString()) << i;
  }
}

// A box for an unreadable file comes up while the message names that file and the bar still
// stands where the file before it left it.
TEST_F(LoadingSequence, EachBoxComesUpOverItsOwnMessageAndPosition) {
  // A map bitmap, a folder standing where map 5 is looked for, and four pictures with a bitmap
  // header but no bitmap; each of these six raises one box.
  WriteBitmap("Maps/BloodyIce.bmp", QImage(256, 256, QImage::Format_RGB32));  // map 1
  QDir().mkpath("Maps/FortRuina.bmp");                                        // map 5
  for (const char* picture : {"GS00", "BL00", "Agrya", "skill000"}) {
    QDir().mkpath("Images");
    QFile file(QStringLiteral("Images/%1.bmp").arg(picture));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM not a bitmap");
  }
  CreateWindows();
  std::vector<Step> seen;
  // The hook runs while a box is up, so it records where the bar stood and what the label said at
  // that moment.
  messages.shown = [&](const MessageRecorder::Box&) {
    seen.push_back({frmLoad->prog->value(), frmLoad->labProg->text()});
  };
  frmLoad->show();
  frmLoad->timStartTimer();

  const auto picture = [](const char* name) {
    return QStringLiteral("Загрузка картинки: ") +
           QDir::toNativeSeparators(QStringLiteral("Images/%1").arg(name)) + "...";
  };
  // The maps are reported at 0, 2, 4, 6 and 8, so map 5 comes at 2 * (5 - 1) = 8.
  const std::vector<Step> expected = {
      {0, QStringLiteral("Загрузка карты: BloodyIce...")},
      {8, QStringLiteral("Загрузка карты: FortRuina...")},
      {20, picture("GS00")},   // equipment row 1
      {22, picture("BL00")},   // equipment row 21: 20 + 20 * 20 / 192
      {77, picture("Agrya")},  // monster row 147: 60 + 20 * 146 / 165
      {80, picture("skill000")},
  };
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].position, expected[i].position) << i;
    EXPECT_EQ(seen[i].message.toStdString(), expected[i].message.toStdString()) << i;
  }
  // Confirms that monster row 147 is the one whose broken picture raised the box.
  EXPECT_EQ(Db().Monsters[147].Name, "Agrya");
  EXPECT_TRUE(frmMain->isVisible());
}

// Title with the built version, window and page sizes, the tab captions in order, and the first
// page shown.
TEST_F(LoadingSequence, MainWindowTitlePagesAndForceButtons) {
  StartProgram();
  EXPECT_EQ(frmMain->windowTitle(), QStringLiteral("Velmora v" VELMORA_VERSION));
  EXPECT_EQ(ApplicationTitle(), frmMain->windowTitle());
  EXPECT_EQ(frmLoad->windowTitle(), QStringLiteral("Velmora"));
  EXPECT_EQ(frmMain->size(), QSize(1018, 595));
  EXPECT_EQ(frmMain->pg->geometry(), QRect(4, 4, 1005, 585));
  QStringList captions;
  for (int i = 0; i < frmMain->pg->count(); ++i) captions << frmMain->pg->tabText(i);
  EXPECT_EQ(captions, (QStringList{QStringLiteral("Персонаж"), QStringLiteral("Экипировка"), "?",
                                   "?", QStringLiteral("Квесты"), QStringLiteral("Монстры"),
                                   QStringLiteral("Информация"), QStringLiteral("Комплект")}));
  EXPECT_EQ(frmMain->pg->currentIndex(), 0);

  // The force buttons are indexed from 1 to kForceButtonCount; each has its tool tip and starts
  // disabled.
  EXPECT_EQ(frmMain->PageOf<EquipmentPage>()->FUButtons[1]->toolTip(), QStringLiteral("HP +?"));
  EXPECT_EQ(frmMain->PageOf<EquipmentPage>()->FUButtons[10]->toolTip(),
            QStringLiteral("Critical Dmg. inc. +?%"));
  EXPECT_EQ(frmMain->PageOf<EquipmentPage>()->FUButtons[7]->toolTip(),
            QStringLiteral("Hit Rate +?"));  // lowest row
  EXPECT_EQ(frmMain->PageOf<EquipmentPage>()->FUButtons[25]->toolTip(),
            QStringLiteral("1slot Item Drop ?times"));
  for (int k = 1; k <= kForceButtonCount; ++k) {
    EXPECT_EQ(frmMain->PageOf<EquipmentPage>()->FUButtons[k]->objectName(),
              QStringLiteral("btnFU%1").arg(k));
    EXPECT_FALSE(frmMain->PageOf<EquipmentPage>()->FUButtons[k]->isEnabled());
  }
  const EquipmentPage* equipmentPage = frmMain->PageOf<EquipmentPage>();
  const MonsterPage* mobPage = frmMain->PageOf<MonsterPage>();
  EXPECT_EQ(equipmentPage->progHist->maximum(), 20);
  // Every paint box starts filled with black.
  for (PaintBox* box :
       {equipmentPage->pbE, frmMain->PageOf<QuestPage>()->pbQ, mobPage->pbM, mobPage->pbMob})
    EXPECT_EQ(box->Canvas().pixel(5, 5), qRgb(0, 0, 0));
  EXPECT_EQ(equipmentPage->pbE->Canvas().size(), QSize(400, 400));
  EXPECT_EQ(mobPage->pbMob->Canvas().size(), QSize(193, 321));
}

// Controls with no visible caption must still have an accessible name.
TEST_F(LoadingSequence, ControlsWithoutCaptionsHaveRussianNames) {
  StartProgram();
  const struct {
    QWidget* window;
    const char* object;
    const char* name;
  } named[] = {
      {frmLoad.get(), "Image1", "Заставка"},  {frmLoad.get(), "prog", "Ход загрузки"},
      {frmMain.get(), "pg", "Страницы"},      {frmMain.get(), "pbE", "Карточка предмета"},
      {frmMain.get(), "pbQ", "Карта квеста"}, {frmMain.get(), "pbM", "Карта монстров"},
      {frmMain.get(), "pbMob", "Монстр"},     {frmMain.get(), "listQ", "Список квестов"},
  };
  for (const auto& n : named) {
    const QWidget* control = n.window->findChild<QWidget*>(n.object);
    ASSERT_NE(control, nullptr) << n.object;
    EXPECT_EQ(control->accessibleName(), QString::fromUtf8(n.name)) << n.object;
  }
  // A force button shows only its picture and is named by its hint.
  for (int k = 1; k <= kForceButtonCount; ++k) {
    const auto* button = frmMain->findChild<QAbstractButton*>(QStringLiteral("btnFU%1").arg(k));
    ASSERT_NE(button, nullptr) << k;
    EXPECT_FALSE(button->toolTip().isEmpty()) << k;
    EXPECT_EQ(button->accessibleName(), button->toolTip()) << k;
  }
}

TEST_F(LoadingSequence, AnUnreadableQuestsFileIsReportedAndLoadingGoesOn) {
  // A folder at the quests file's path exists but cannot be read: one box names it, no quest is
  // loaded, and the bar still reaches 100.
  QDir().mkdir("VM-quests.dat");  // exists, but cannot be read as a file
  StartProgram();
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].text.contains("VM-quests.dat"));
  EXPECT_EQ(frmMain->PageOf<QuestPage>()->listQ->topLevelItemCount(), 0);
  EXPECT_EQ(Db().Quests.SlotCount(), 0u);
  EXPECT_EQ(frmLoad->prog->value(), 100);
  EXPECT_TRUE(frmMain->isVisible());
}

// With the message loop running: the timer starts the loading, and closing the main window
// ends the loop.
TEST_F(LoadingSequence, ClosingTheMainWindowEndsTheMessageLoop) {
  // The real loop runs here: the start timer fires the load on its own.
  CreateWindows();
  frmLoad->show();
  QTimer closer;
  // Checks every 20 ms and closes the main window once the load has shown it.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (frmMain->isVisible()) frmMain->close();
  });
  closer.start(20);
  // Never hang the suite; bound to this test's timer, so that it cannot end a later test's loop.
  QTimer::singleShot(10000, &closer, [] { QCoreApplication::exit(2); });
  // 0 means the loop ended with the windows closed; the guard's exit code 2 would fail the check.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(frmMain->isVisible());
  EXPECT_FALSE(frmLoad->isVisible());
}

}  // namespace
}  // namespace velmora::testing
