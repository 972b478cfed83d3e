/*
 * Drives the picture menu of a paint surface through real input events and checks what its two
 * entries do. A fixture shows a 61 by 47 surface painted with a pattern and wires a PictureMenu to
 * it. The menu gets a name callback, the fixture's message boxes and a stub save dialog. Each test
 * opens the menu with the mouse or a key and clicks an entry. The stub records each dialog request
 * and returns its preset answer, or none for a cancelled dialog, so tests read what was asked and
 * what landed in the data folder. The last two tests repeat this on the equipment page's item card
 * and the monster page's map.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "character/CharacterRecord.h"
#include "equipment/EquipmentPage.h"
#include "monsters/MonsterPage.h"
#include "tests/fakes/SaveFileStub.h"
#include "ui/PaintBox.h"
#include "ui/PictureMenu.h"

namespace velmora::testing {
namespace {

// Entry texts as the menu shows them; tests find entries only by these texts, so renaming an entry
// in the menu breaks every test that picks it.
const QString kCopy = QStringLiteral("Копировать изображение");
const QString kSave = QStringLiteral("Сохранить как PNG...");

// A picture whose every pixel differs from its neighbours, so a shifted or scaled copy shows.
void PaintPattern(QImage& canvas) {
  // Example: at x 40, y 20 the pixel is (280 % 256, 260 % 256, 800 % 256), that is (24, 4, 32), so
  // any shift by one pixel changes the red or green channel.
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      canvas.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
}

// QImage's operator== also compares formats, so grabbed, copied or loaded images are brought to
// 32-bit RGB before being compared pixel for pixel with a canvas.
QImage AsRgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The picture menu open now, if any.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Keeps menu order, so a comparison checks both the entries and their order.
QStringList EntryTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) texts << action->text();
  return texts;
}

void RightClick(QWidget& surface) {
  // The event carries both the local point and its screen position, as a real right click does;
  // sendEvent delivers it at once, so the surface has handled it before this returns.
  const QPoint place(10, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, place, surface.mapToGlobal(place));
  QApplication::sendEvent(&surface, &event);
}

// Clicks the menu's entry of that text with the mouse, as a user picks it.
void Choose(const QString& text) {
  // Stops the test at once when no popup is open, since there is nothing to click.
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  for (QAction* action : menu->actions()) {
    if (action->text() != text) continue;
    const QPoint place = menu->actionGeometry(action).center();
    // The pointer moves onto the entry before the click, as a user's would.
    QTest::mouseMove(menu, place);
    QTest::mouseClick(menu, Qt::LeftButton, {}, place);
    return;
  }
  // Reached only when no entry has the text; the message names the text looked for.
  FAIL() << text.toStdString();
}

class PictureMenuTest : public PageTest {
 protected:
  // The pattern is painted before showing, and the wait for exposure makes later grabs and pointer
  // events land on a mapped window.
  void SetUp() override {
    PageTest::SetUp();
    PaintPattern(box.Canvas());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  }
  void TearDown() override {
    // Closes a menu left open by a failed step, so no popup stays active into the next test.
    if (QMenu* menu = OpenMenu()) menu->close();
  }

  // Opens the menu and picks an entry.
  void Pick(const QString& entry) {
    RightClick(box);
    Choose(entry);
  }
  QStringList FilesIn(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

  // The third argument is the surface's own name, which the suggested file name falls back to when
  // the shown name is blank.
  PaintBox box{nullptr, QSize(61, 47), QStringLiteral("Поверхность")};
  QString shownName = QStringLiteral("Fort. Ruina");
  SaveFileStub files;
  // The callback reads shownName at each save, so a test may change it between saves, as the
  // naming test does.
  PictureMenu menu{&box, [this] { return shownName; }, messages, files};
};

TEST_F(PictureMenuTest, OpensFromTheMouseTheMenuKeyAndShiftF10) {
  // Without Tab focus the two keyboard ways to open the menu could not be reached.
  EXPECT_NE(box.focusPolicy() & Qt::TabFocus, 0);
  const struct {
    const char* how;
    std::function<void()> open;
    bool opens;
  } cases[] = {
      {"right button", [this] { RightClick(box); }, true},
      {"Menu key", [this] { QTest::keyClick(&box, Qt::Key_Menu); }, true},
      {"Shift+F10", [this] { QTest::keyClick(&box, Qt::Key_F10, Qt::ShiftModifier); }, true},
      {"F10 alone", [this] { QTest::keyClick(&box, Qt::Key_F10); }, false},
  };
  // Each opening way must give the menu object PictureMenu holds, with exactly the two entries; it
  // is closed again so the next case starts with no popup.
  for (const auto& c : cases) {
    c.open();
    QMenu* open = OpenMenu();
    // F10 without Shift must open nothing.
    if (!c.opens) {
      EXPECT_EQ(open, nullptr) << c.how;
      continue;
    }
    ASSERT_EQ(open, menu.Menu()) << c.how;
    EXPECT_EQ(EntryTexts(*open), QStringList({kCopy, kSave})) << c.how;
    open->close();
  }
}

TEST_F(PictureMenuTest, CopyPutsTheExactPictureOnTheClipboard) {
  // Cleared first so an image left by an earlier test cannot pass the check.
  QGuiApplication::clipboard()->clear();
  Pick(kCopy);
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  // A pixel-exact match with the canvas: the pattern would show any scaling or shift.
  EXPECT_EQ(AsRgb32(copied), box.Canvas());
  // A success shows no message box.
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PictureMenuTest, SaveAsksForAPngFileAndWritesThePictureThere) {
  // Answer the dialog with a file in the test's data folder.
  files.answer = DataFile(QStringLiteral("saved.png"));
  Pick(kSave);
  ASSERT_EQ(files.requests.size(), 1u);
  const SaveFileRequest& asked = files.requests.front();
  EXPECT_EQ(asked.caption, QStringLiteral("Сохранить изображение"));
  // The shown name plus the png suffix; the dot inside the name stays.
  EXPECT_EQ(asked.suggestedName, QStringLiteral("Fort. Ruina.png"));
  EXPECT_EQ(asked.filter, QStringLiteral("PNG (*.png)"));
  EXPECT_EQ(asked.defaultSuffix, QStringLiteral("png"));
  QFile written(*files.answer);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The first eight bytes must be the PNG signature, so the content is PNG, not just the suffix.
  EXPECT_EQ(written.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  written.close();
  EXPECT_EQ(AsRgb32(QImage(*files.answer, "PNG")), box.Canvas());
  EXPECT_TRUE(messages.boxes.empty());
  // Exactly one file lands in the folder, so nothing extra is written beside it.
  EXPECT_EQ(FilesIn(DataFile(QString())), QStringList({QStringLiteral("saved.png")}));
}

TEST_F(PictureMenuTest, SuggestedNameIsWhatTheSurfaceShowsMadeSafeForFiles) {
  const struct {
    QString shown;
    QString suggested;
  } cases[] = {
      {QStringLiteral("Tower of the Dead B1F"), QStringLiteral("Tower of the Dead B1F.png")},
      {QStringLiteral("Меч \"Рассвет\" 1/2: x*y?"), QStringLiteral("Меч _Рассвет_ 1_2_ x_y_.png")},
      {QStringLiteral("a\\b<c>d|e"), QStringLiteral("a_b_c_d_e.png")},
      // Nothing named on it: the surface's own name.
      {QString(), QStringLiteral("Поверхность.png")},
      {QStringLiteral("  "), QStringLiteral("Поверхность.png")},
  };
  // SavePicture is called directly, skipping the menu; requests are cleared per case so exactly
  // one request per save is checked.
  for (const auto& c : cases) {
    shownName = c.shown;
    files.requests.clear();
    menu.SavePicture();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests.front().suggestedName, c.suggested) << c.shown.toStdString();
  }
}

TEST_F(PictureMenuTest, CancellingTheDialogDoesNothing) {
  // No answer is the cancelled dialog: the request is made, but no file and no message follow.
  files.answer.reset();
  Pick(kSave);
  EXPECT_EQ(files.requests.size(), 1u);
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_TRUE(FilesIn(DataFile(QString())).isEmpty());
}

// Root writes anywhere, so the writes fail on the shape of the path, not on permissions.
TEST_F(PictureMenuTest, AFailedWriteIsReportedOnceAndLeavesNoFile) {
  // A folder named like the target file makes the write fail with no permission involved.
  ASSERT_TRUE(QDir(DataFile(QString())).mkdir(QStringLiteral("folder.png")));
  const struct {
    const char* what;
    QString path;
  } cases[] = {
      {"a folder where the file goes", DataFile(QStringLiteral("folder.png"))},
      {"a folder that does not exist", DataFile(QStringLiteral("missing/picture.png"))},
  };
  for (const auto& c : cases) {
    // Cleared per case so each case must report exactly once.
    messages.boxes.clear();
    files.answer = c.path;
    Pick(kSave);
    ASSERT_EQ(messages.boxes.size(), 1u) << c.what;
    // The message must start with the path in the platform's separators, and the length check
    // below demands a reason after the colon.
    const QString start = QStringLiteral("Не удалось сохранить изображение в файл %1: ")
                              .arg(QDir::toNativeSeparators(c.path));
    EXPECT_TRUE(messages.boxes.front().text.startsWith(start))
        << c.what << ": " << messages.boxes.front().text.toStdString();
    EXPECT_GT(messages.boxes.front().text.size(), start.size()) << c.what << ": no reason";
    // The caption is the one general errors use.
    EXPECT_EQ(messages.boxes.front().caption, GeneralErrorCaption());
  }
  // The folder is neither replaced nor written into, and the missing folder is not created, so the
  // data folder holds only the folder made above.
  EXPECT_TRUE(QFileInfo(DataFile(QStringLiteral("folder.png"))).isDir());
  EXPECT_TRUE(FilesIn(DataFile(QStringLiteral("folder.png"))).isEmpty());
  EXPECT_EQ(FilesIn(DataFile(QString())), QStringList({QStringLiteral("folder.png")}));
}

// The surface shows where the focus is, over its picture and not in it.
TEST_F(PictureMenuTest, TheFocusShowsOnTheSurfaceButNotInItsPicture) {
  // The window must be active for focus to be given and drawn.
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  box.clearFocus();
  // copy() gives a deep snapshot, so later drawing on the canvas cannot change it.
  const QImage before = box.Canvas().copy();
  // Unfocused, the widget shows the canvas and nothing else.
  EXPECT_EQ(AsRgb32(box.grab().toImage()), before);
  box.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(box.hasFocus());
  const QImage focused = AsRgb32(box.grab().toImage());
  EXPECT_NE(focused, before);
  // The canvas is 61 by 47, so the 59 by 45 area from (1, 1) is all but the one-pixel border: the
  // focus mark changes only that border.
  EXPECT_EQ(focused.copy(1, 1, 59, 45), before.copy(1, 1, 59, 45));
  // The mark is drawn on the widget, not into the canvas, so copying and saving stay unmarked.
  EXPECT_EQ(box.Canvas(), before);
}

// The pages' surfaces, with the page's message boxes and a name of what they show.
class PagePictureMenu : public PageTest {};

TEST_F(PagePictureMenu, ItemCardSavesAndCopiesTheCardUnderTheItemsName) {
  SaveFileStub files;
  CharacterType current = DefaultCharacter();
  EquipmentPage page(
      db, [&]() -> const CharacterType& { return current; }, pictures, messages, files);
  page.resize(1001, 558);
  page.PrepareForceButtons();
  page.View().ShowItem(1);
  page.DrawItemCard(1);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  page.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

  // The card is reached with the keyboard and its menu opened from it.
  page.pbE->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(page.pbE->hasFocus());
  // Shift+F10 opens the menu from the focused card; Choose then clicks the save entry.
  QTest::keyClick(page.pbE, Qt::Key_F10, Qt::ShiftModifier);
  files.answer = DataFile(QStringLiteral("card.png"));
  Choose(kSave);
  ASSERT_EQ(files.requests.size(), 1u);
  // The suggested name is the shown item's name from the database.
  EXPECT_EQ(files.requests.front().suggestedName,
            QString::fromStdString(db.Equipment[1].Name) + QStringLiteral(".png"));
  // The file holds the card's canvas exactly.
  EXPECT_EQ(AsRgb32(QImage(*files.answer, "PNG")), page.pbE->Canvas());

  QTest::keyClick(page.pbE, Qt::Key_Menu);
  Choose(kCopy);
  // Copy works from the menu opened with the Menu key too.
  EXPECT_EQ(AsRgb32(QGuiApplication::clipboard()->image()), page.pbE->Canvas());

  // An upgraded item's file is named as its card's title.
  UpgradeState plusThree;
  plusThree.Upgrade = 3;
  // Upgrade 3 shows as a " +3" suffix in the card's title and so in the file name.
  page.ShowUpgradedItem(1, plusThree);
  page.DrawItemCard(1);
  files.requests.clear();
  QTest::keyClick(page.pbE, Qt::Key_Menu);
  Choose(kSave);
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_EQ(files.requests.front().suggestedName,
            QString::fromStdString(db.Equipment[1].Name) + QStringLiteral(" +3.png"));

  // A failed write goes to the page's message boxes.
  files.answer = DataFile(QStringLiteral("none/card.png"));
  QTest::keyClick(page.pbE, Qt::Key_Menu);
  Choose(kSave);
  // The error reaches the same messages the page was given.
  EXPECT_EQ(messages.boxes.size(), 1u);

  // With no item shown, the card's own name.
  page.View().ChooseKind(7);
  page.View().TreeClick(2, -1);  // a set: no item viewed
  page.DrawItemCard(0);
  files.requests.clear();
  // No answer, so nothing is written while the fallback name is checked.
  files.answer.reset();
  QTest::keyClick(page.pbE, Qt::Key_Menu);
  Choose(kSave);
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_EQ(files.requests.front().suggestedName, QStringLiteral("Карточка предмета.png"));
}

TEST_F(PagePictureMenu, MonsterMapSavesAndCopiesTheMapUnderItsName) {
  // A 512-square pattern in map slot 4 shows whether the page draws the map unscaled and
  // unshifted.
  QImage map(512, 512, QImage::Format_RGB32);
  PaintPattern(map);
  ASSERT_TRUE(pictures.imgMap.Set(4, map));
  SaveFileStub files;
  CharacterType current = DefaultCharacter();
  MonsterPage page(
      db, pictures, [&]() -> const CharacterType& { return current; }, DataFolder(), messages,
      files);
  page.resize(1010, 560);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  page.SelectMobMap(4);

  RightClick(*page.pbM);
  Choose(kCopy);
  EXPECT_EQ(AsRgb32(QGuiApplication::clipboard()->image()), page.pbM->Canvas());
  // The canvas equals the stored map pixel for pixel.
  EXPECT_EQ(page.pbM->Canvas(), map);

  files.answer = DataFile(QStringLiteral("map.png"));
  RightClick(*page.pbM);
  Choose(kSave);
  ASSERT_EQ(files.requests.size(), 1u);
  // The name the page gives map 4, with the png suffix.
  EXPECT_EQ(files.requests.front().suggestedName, QStringLiteral("Port Lux.png"));
  EXPECT_EQ(AsRgb32(QImage(*files.answer, "PNG")), map);
  EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace velmora::testing
