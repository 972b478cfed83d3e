/*
 * Tests the loadout page on its own and joined to the other pages. Items are put into seven parts
 * whose rows show each item's fit for the class and its stat and level needs, coloured against the
 * current character: white when met, red when short, grey when they do not apply. An eighth row
 * sums the needs, and a plan label states the level and stats to reach. The fixture gives the page
 * a function that reads the fixture's own character, so a test changes that character and then
 * calls CurrentCharacterChanged. Apply emits ApplyPlan, codes travel through the clipboard, every
 * edit is one undo step, and an English variant checks that no caption outgrows its place.
 */
#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "UiFixture.h"
#include "character/CharacterPage.h"
#include "equipment/CardContent.h"
#include "equipment/EquipmentPage.h"
#include "gamedb/GameDatabase.h"
#include "loadout/LoadoutCode.h"
#include "loadout/LoadoutPage.h"
#include "loadout/LoadoutView.h"
#include "tests/support/InLanguage.h"
#include "ui/Fonts.h"
#include "ui/Words.h"

namespace velmora::testing {
namespace {

// Item rows of the sample database and part numbers; parts count from 1, as rows of listSlots,
// with row 8 holding the needs.
constexpr std::uint16_t kMithrilGreatSword = 10;
constexpr std::uint16_t kArmoursuit = 64;
constexpr std::uint16_t kGreatSwordForTest = 1;
constexpr std::uint16_t kLapisOrbForTest = 48;
constexpr int kTwoHanded = 5;
constexpr int kSuit = 4;

// Foreground colours as the rows report them.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);

// +7 with two slots: the requirements count 8 steps.
SharedItem SwordAtSeven() {
  SharedItem item{kMithrilGreatSword, {}};
  item.State.Upgrade = 7;
  item.State.SlotCount = 2;
  return item;
}

// The page on its own, for a character of the test's.
class LoadoutPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // The page calls this function whenever it reads the character, so a change to current shows
    // only after CurrentCharacterChanged.
    page_ = std::make_unique<LoadoutPage>(
        db, [this]() -> const CharacterType& { return current; }, messages);
    // The places checked below are those the page takes in this font and size.
    page_->setFont(QFont("Tahoma", 8));  // as the main window gives its pages
    page_->resize(1001, 558);
    page_->show();
    page_->activateWindow();
    // Simulated clicks and keys reach the page only once its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
  }
  LoadoutPage& Page() { return *page_; }
  // Maps a part from 1 to 8 onto the list's top-level row from 0 to 7.
  QTreeWidgetItem* Row(int part) { return Page().listSlots->topLevelItem(part - 1); }
  static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }
  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void ClickRow(int part) {
    QTreeWidget* list = Page().listSlots;
    // Clicks the centre of the row in the viewport, as a player would; the row must be on screen.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(Row(part)).center());
  }

  // A Warrior at level 1 as the reset makes it.
  CharacterType current = [] {
    // Level 1 with STR 24, INT 3 and DEX 8: short of every need of the sword below.
    CharacterType c = DefaultCharacter();
    c.Level = 1;
    c.STR = 24;
    c.INT = 3;
    c.DEX = 8;
    return c;
  }();

 private:
  std::unique_ptr<LoadoutPage> page_;
};

TEST_F(LoadoutPageTest, ControlsAtTheirPlacesWithNames) {
  LoadoutPage& p = Page();
  const struct {
    QWidget* control;
    QRect place;
    const char* name;
  } controls[] = {
      {p.cmbSets, {72, 8, 196, 24}, "Комплекты персонажа"},
      {p.btnNewSet, {274, 8, 90, 24}, "Новый"},
      {p.btnRenameSet, {368, 8, 116, 24}, "Переименовать"},
      {p.btnDuplicateSet, {488, 8, 106, 24}, "Дублировать"},
      {p.btnDeleteSet, {598, 8, 100, 24}, "Удалить"},
      {p.listSlots, {8, 40, 690, 172}, "Части комплекта"},
      {p.btnShowSlot, {8, 220, 130, 24}, "Показать"},
      {p.btnEmptySlot, {144, 220, 130, 24}, "Убрать"},
      {p.btnCopyCode, {406, 220, 144, 24}, "Копировать код"},
      {p.btnPasteCode, {554, 220, 144, 24}, "Вставить код"},
      {p.btnUndo, {8, 250, 130, 24}, "Отменить"},
      {p.btnRedo, {144, 250, 130, 24}, "Повторить"},
      {p.btnTakeOrphan, {280, 250, 120, 24}, "Ничьи комплекты"},
      {p.btnCopyBuild, {406, 250, 144, 24}, "Копировать сборку"},
      {p.btnApply, {10, 160, 200, 26}, "Применить"},
      {p.listTotals, {8, 72, 275, 471}, "Сумма по предметам комплекта"},
  };
  // SCOPED_TRACE names the control in any failure.
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.control->geometry(), c.place);
    EXPECT_EQ(c.control->accessibleName(), QString::fromUtf8(c.name));
  }
  EXPECT_EQ(p.frTotals->title(), QStringLiteral("Сумма по предметам комплекта"));
  QStringList headers;
  for (int column = 0; column < p.listSlots->columnCount(); ++column)
    headers << p.listSlots->headerItem()->text(column);
  EXPECT_EQ(headers,
            (QStringList{QStringLiteral("Часть"), QStringLiteral("Предмет"),
                         QStringLiteral("Класс"), "STR", "INT", "DEX", QStringLiteral("Уровень")}));
  // Every part empty, then the loadout's needs; nothing to show, copy or apply.
  const char* const parts[] = {"Перчатки",        "Ботинки",          "Шлем",
                               "Доспех",          "Двуручное оружие", "Одноручное оружие",
                               "Контроллер силы", "Нужно комплекту"};
  // The seven parts read "пусто"; the needs row has no item text.
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(p.listSlots->topLevelItem(row)->text(0), QString::fromUtf8(parts[row]));
    EXPECT_EQ(p.listSlots->topLevelItem(row)->text(1),
              row < 7 ? QStringLiteral("пусто") : QString());
  }
  // With nothing put in and no set chosen, these buttons have nothing to act on.
  for (QPushButton* button : {p.btnShowSlot, p.btnEmptySlot, p.btnCopyCode, p.btnApply,
                              p.btnRenameSet, p.btnDuplicateSet, p.btnDeleteSet, p.btnCopyBuild})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  // No sets yet, and none waiting without a character.
  EXPECT_EQ(p.cmbSets->count(), 0);
  EXPECT_TRUE(p.btnNewSet->isEnabled());
  EXPECT_FALSE(p.btnTakeOrphan->isVisible());
  EXPECT_EQ(p.labSets->buddy(), p.cmbSets);
  EXPECT_TRUE(p.labPlan->text().startsWith(QStringLiteral("Комплект пуст")));
}

// The sword's row and the needs row, coloured as the card colours them; the page follows the
// character.
TEST_F(LoadoutPageTest, RequirementsAreColouredForTheCurrentCharacter) {
  LoadoutPage& p = Page();
  // Put returns the part the item went into; a two-handed sword goes to part 5.
  ASSERT_EQ(p.Put(SwordAtSeven()), kTwoHanded);
  const struct {
    int column;
    const char* text;
  } cells[] = {
      {1, "Mithril Great Sword +7"}, {2, "да"}, {3, "612"}, {4, "68"}, {5, "68"}, {6, "115"}};
  for (const auto& cell : cells) EXPECT_EQ(Row(kTwoHanded)->text(cell.column), cell.text);
  // All three stats are short, so they are red on the sword's row and on the needs row.
  for (int column = 3; column <= 5; ++column) {
    EXPECT_EQ(Row(kTwoHanded)->foreground(column).color(), kRed);
    EXPECT_EQ(Row(8)->foreground(column).color(), kRed);
  }
  EXPECT_EQ(Row(8)->text(3), "612");
  EXPECT_EQ(Row(8)->text(6), "115");
  // The tip gives the shortfall: 612 - 24 = 588.
  EXPECT_EQ(Row(kTwoHanded)->toolTip(3), QStringLiteral("STR персонажа: 24, не хватает 588"));
  EXPECT_EQ(Row(kTwoHanded)->data(3, Qt::AccessibleTextRole).toString(),
            QStringLiteral("STR 612, не хватает"));
  EXPECT_EQ(p.labPlan->text(),
            QStringLiteral("Warrior с рангами Novice и Novice наденет комплект с уровня 144.\n"
                           "План: уровень 144, STR 612, INT 68, DEX 68, свободно 2 очка.\n"
                           "Сейчас: уровень 1, STR 24, INT 3, DEX 8, свободно 0 очков."));
  EXPECT_TRUE(p.btnApply->isEnabled());

  // STR and INT now meet 612 and 68; DEX stays at 8, below 68, and stays red.
  current.STR = 612;
  current.INT = 68;
  p.CurrentCharacterChanged();
  EXPECT_EQ(Row(kTwoHanded)->foreground(3).color(), kWhite);
  EXPECT_EQ(Row(kTwoHanded)->foreground(4).color(), kWhite);
  EXPECT_EQ(Row(kTwoHanded)->foreground(5).color(), kRed);
  EXPECT_EQ(Row(kTwoHanded)->toolTip(3), QStringLiteral("STR персонажа: 612"));
  EXPECT_EQ(Row(kTwoHanded)->data(3, Qt::AccessibleTextRole).toString(), QStringLiteral("STR 612"));

  // A Wizard cannot use it: no needs, no plan, and the page says which item.
  current.Class = 3;
  // For a class the item is not for, the needs give way to a dash in grey and Apply is disabled.
  p.CurrentCharacterChanged();
  EXPECT_EQ(Row(kTwoHanded)->text(2), QStringLiteral("не для Wizard"));
  EXPECT_EQ(Row(kTwoHanded)->foreground(2).color(), kRed);
  for (int column = 3; column <= 5; ++column) {
    EXPECT_EQ(Row(kTwoHanded)->text(column), QStringLiteral("—"));
    EXPECT_EQ(Row(kTwoHanded)->foreground(column).color(), kGrey);
  }
  EXPECT_EQ(p.labPlan->text(),
            QStringLiteral("Не для класса Wizard: Mithril Great Sword (двуручное оружие).\n"
                           "Классу Wizard нечего надеть из этого комплекта."));
  EXPECT_FALSE(p.btnApply->isEnabled());
}

// A selected row draws its needs in their own colours: an unmet one stays red.
TEST_F(LoadoutPageTest, ASelectedRowKeepsItsColours) {
  LoadoutPage& p = Page();
  p.Put(SwordAtSeven());
  ClickRow(kTwoHanded);
  ASSERT_EQ(p.listSlots->currentItem(), Row(kTwoHanded));
  ASSERT_TRUE(Row(kTwoHanded)->isSelected());
  // The viewport is grabbed and scaled back to widget coordinates, since the image may have more
  // pixels than the widget; at a device ratio of 2, x = 10 reads image pixel 20.
  const QImage shot = p.listSlots->viewport()->grab().toImage();
  const QRect row = p.listSlots->visualItemRect(Row(kTwoHanded));
  const auto redPixels = [&](int column) {
    const QRect cell(p.listSlots->header()->sectionViewportPosition(column), row.top(),
                     p.listSlots->columnWidth(column), row.height());
    int red = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor pixel = shot.pixelColor(x * shot.width() / p.listSlots->viewport()->width(),
                                             y * shot.height() / p.listSlots->viewport()->height());
        // Counts clearly red pixels only: red above 180 with green and blue below 90.
        red += pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90;
      }
    return red;
  };
  // The unmet needs keep their red under the selection.
  for (int column = 3; column <= 5; ++column) EXPECT_GT(redPixels(column), 0) << column;
  // The item's name has no colour to say: it takes the selection's.
  EXPECT_EQ(redPixels(1), 0);
}

// Seven items no Wizard can use: every line of the plan is within its label, and the label's
// text reaches screen readers.
TEST_F(LoadoutPageTest, ThePlanIsWholeWithSevenPartsNotForTheClass) {
  LoadoutPage& p = Page();
  current.Class = 3;  // Wizard
  // The longest-named item of each part that a Wizard cannot use.
  for (int part = 1; part <= kLoadoutParts; ++part) {
    // Per part, picks the longest name among rows whose UserIndex for class 3 is 0; the loop stops
    // at the first row Has rejects.
    std::uint16_t longest = 0;
    for (std::uint16_t row = 1; db.Equipment.Has(row); ++row) {
      if (LoadoutPart(db, row) != part || UserIndex(db, row, 3) != 0) continue;
      if (longest == 0 || db.Equipment[row].Name.size() > db.Equipment[longest].Name.size())
        longest = row;
    }
    ASSERT_NE(longest, 0) << part;
    SharedItem item{longest, {}};
    item.State.Upgrade = 9;
    p.Put(item);
  }
  // The plan should name all seven and fall to two lines.
  p.CurrentCharacterChanged();
  ASSERT_EQ(p.View().Needs().NotForClass.size(), 7u);
  const QStringList lines = p.labPlan->text().split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Не для класса Wizard: ")))
      << lines[0].toStdString();
  EXPECT_EQ(lines[1], QStringLiteral("Классу Wizard нечего надеть из этого комплекта."));
  // Wrapped at its own width the text must fit the label's height, and the label and its frame
  // must end above the Apply button and the help text.
  EXPECT_LE(p.labPlan->heightForWidth(p.labPlan->width()), p.labPlan->height());
  EXPECT_LE(p.labPlan->geometry().bottom(), p.btnApply->geometry().top());
  EXPECT_LE(p.frPlan->geometry().bottom(), p.labHelp->geometry().top());
  EXPECT_EQ(p.labPlan->accessibleName(), QStringLiteral("План"));
  // The description carries the plan, checked also through the accessibility interface.
  EXPECT_EQ(p.labPlan->accessibleDescription(), p.labPlan->text());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(p.labPlan)->text(QAccessible::Description),
            p.labPlan->text());

  // Six of them and one the Wizard can use: the plan's three lines follow, and still fit.
  p.Put({kLapisOrbForTest, {}});
  // With one usable item the plan adds its three lines after the one that lists the six.
  p.CurrentCharacterChanged();
  ASSERT_EQ(p.View().Needs().NotForClass.size(), 6u);
  EXPECT_EQ(p.labPlan->text().split('\n').size(), 4);
  EXPECT_LE(p.labPlan->heightForWidth(p.labPlan->width()), p.labPlan->height());
}

// Items the class cannot use are left out of the totals and named under them.
TEST_F(LoadoutPageTest, TotalsLeaveOutWhatTheClassCannotUse) {
  LoadoutPage& p = Page();
  p.Put(SwordAtSeven());
  ASSERT_GT(p.listTotals->count(), 0);
  // For a Warrior the totals have lines; for a Wizard the sword is listed under a grey heading
  // instead of summed.
  current.Class = 3;  // Wizard
  p.CurrentCharacterChanged();
  QStringList shown;
  for (int i = 0; i < p.listTotals->count(); ++i) shown << p.listTotals->item(i)->text();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Не сложено, не для Wizard:"),
                                QStringLiteral("Mithril Great Sword (двуручное оружие)")}));
  EXPECT_EQ(p.listTotals->item(1)->foreground().color(), kGrey);
}

// "Применить" keeps a level at or above the plan's and says when it raises one.
TEST_F(LoadoutPageTest, ApplyNeverLowersALevel) {
  // The plan needs level 144: a lower level is raised and the caption says so; 144 or higher is
  // kept.
  LoadoutPage& p = Page();
  p.Put(SwordAtSeven());  // a Warrior Novice/Novice wears it from level 144
  QSignalSpy apply(&p, &LoadoutPage::ApplyPlan);
  const struct {
    int level;
    const char* caption;
    int appliedLevel;
  } cases[] = {{1, "Применить: уровень 144", 144},
               {143, "Применить: уровень 144", 144},
               {144, "Применить", 144},
               {150, "Применить", 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    current.Level = static_cast<std::uint8_t>(c.level);
    p.CurrentCharacterChanged();
    EXPECT_EQ(p.btnApply->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(p.btnApply->accessibleName(), QString::fromUtf8(c.caption));
    // The caption, longer when it names a level, must still fit the button.
    EXPECT_GE(p.btnApply->width(), p.btnApply->sizeHint().width());
    apply.clear();
    Click(p.btnApply);
    ASSERT_EQ(apply.size(), 1);
    // The signal carries the level, then STR, INT and DEX.
    EXPECT_EQ(apply.front().front().toInt(), c.appliedLevel);
    EXPECT_GE(apply.front()[1].toInt(), 612);
    EXPECT_TRUE(p.btnApply->toolTip().contains(QString::number(c.appliedLevel)));
  }
}

TEST_F(LoadoutPageTest, ApplyShowAndEmptyAreAskedForAndStepsGoBack) {
  LoadoutPage& p = Page();
  p.Put(SwordAtSeven());
  p.Put({kArmoursuit, {}});
  QSignalSpy apply(&p, &LoadoutPage::ApplyPlan);
  QSignalSpy show(&p, &LoadoutPage::ShowItem);
  Click(p.btnApply);
  ASSERT_EQ(apply.size(), 1);
  // The suit needs STR 43 of a Warrior; the sword asks more of every stat.
  EXPECT_EQ(apply.front(), (QList<QVariant>{144, 612, 68, 68}));

  // Selecting row 5 chooses the sword's part for Show and Remove.
  ClickRow(kTwoHanded);
  EXPECT_EQ(p.View().Selected(), kTwoHanded);
  ClickRow(8);  // the needs' line is no part: the choice stays
  EXPECT_EQ(p.View().Selected(), kTwoHanded);
  EXPECT_EQ(p.listSlots->currentItem(), Row(kTwoHanded));
  Click(p.btnShowSlot);
  ASSERT_EQ(show.size(), 1);
  EXPECT_EQ(show.front().front().value<SharedItem>(), SwordAtSeven());
  // Return on the list does what Show does.
  QTest::keyClick(p.listSlots, Qt::Key_Return);
  EXPECT_EQ(show.size(), 2);

  // Delete empties the chosen part; only the suit remains, so the needs row falls to its STR 43.
  QTest::keyClick(p.listSlots, Qt::Key_Delete);
  EXPECT_EQ(Row(kTwoHanded)->text(1), QStringLiteral("пусто"));
  EXPECT_EQ(Row(kTwoHanded)->foreground(1).color(), kGrey);
  EXPECT_FALSE(p.btnShowSlot->isEnabled());
  EXPECT_EQ(Row(8)->text(3), "43");
  // Ctrl+Z undoes the removal and Ctrl+Y redoes it; then two undos take back the removal and the
  // suit's Put, in that order.
  QTest::keyClick(p.listSlots, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(p.View().Current().Slots[kTwoHanded], SwordAtSeven());
  EXPECT_EQ(Row(8)->text(3), "612");
  QTest::keyClick(p.listSlots, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(p.View().Current().Slots[kTwoHanded].Item, 0);
  Click(p.btnUndo);
  Click(p.btnUndo);
  EXPECT_EQ(p.View().Current().Slots[kSuit].Item, 0);
  EXPECT_EQ(p.View().Current().Slots[kTwoHanded], SwordAtSeven());
}

TEST_F(LoadoutPageTest, CodesGoThroughTheClipboardAndABadOneChangesNothing) {
  LoadoutPage& p = Page();
  p.Put(SwordAtSeven());
  Click(p.btnCopyCode);
  const QString code = Clipboard().text();
  // The copied text is the loadout's code, as LoadoutCode gives it.
  EXPECT_EQ(code.toStdString(), LoadoutCode(p.View().Current()));
  // The button says it was done, to screen readers too.
  EXPECT_EQ(p.btnCopyCode->accessibleDescription(),
            QStringLiteral("Код комплекта скопирован в буфер обмена"));
  // Ctrl+C on the parts list copies the same code.
  Clipboard().clear();
  p.listSlots->setFocus();
  QTest::keyClick(p.listSlots, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard().text(), code);

  Loadout other;
  PutIntoLoadout(other, db, {kArmoursuit, {}});
  // An item code and a code cut to 12 characters are each refused with a box; a code inside other
  // text is found and taken.
  const struct {
    std::string text;
    const char* message;  // none: taken
  } pastes[] = {
      {ItemCode(SwordAtSeven()), "Это код предмета, а здесь вставляется код комплекта."},
      {LoadoutCode(other).substr(0, 12), "Код обрезан"},
      {"Мой сет на варриора: " + LoadoutCode(other) + " — что скажете?", nullptr},
  };
  for (const auto& paste : pastes) {
    SCOPED_TRACE(paste.text);
    // Before each paste, the loadout is kept so a refused paste can be shown to change nothing.
    const Loadout before = p.View().Current();
    messages.boxes.clear();
    Clipboard().setText(QString::fromStdString(paste.text));
    QTest::keyClick(p.listSlots, Qt::Key_V, Qt::ControlModifier);
    if (paste.message) {
      ASSERT_EQ(messages.boxes.size(), 1u);
      EXPECT_TRUE(messages.boxes.front().text.startsWith(QString::fromUtf8(paste.message)))
          << messages.boxes.front().text.toStdString();
      EXPECT_EQ(p.View().Current(), before);
    } else {
      EXPECT_TRUE(messages.boxes.empty());
      EXPECT_EQ(p.View().Current(), other);
      EXPECT_EQ(Row(kSuit)->text(1), QStringLiteral("Armoursuit"));
    }
  }
  // The pasted loadout replaced the one there was: one step brings it back.
  Click(p.btnUndo);
  // The paste was one undo step, so one undo gives back the sword's loadout and its code.
  EXPECT_EQ(LoadoutCode(p.View().Current()), code.toStdString());
}

// Header captions of every column, left to right.
QStringList Headers(const QTreeWidget& list) {
  QStringList headers;
  for (int column = 0; column < list.columnCount(); ++column)
    headers << list.headerItem()->text(column);
  return headers;
}

// The page in Tahoma's metrics, as the program lays it out: the English captions must fit the
// places the Russian ones were given.
class LoadoutPageInEnglish : public LoadoutPageTest {
 protected:
  void SetUp() override {
    // The metric faces are added before the page is built, so its layout uses them.
    AddTahomaMetricFaces();
    LoadoutPageTest::SetUp();
  }
  // What does not show whole in its place, with its width and its room.
  std::vector<std::string> Cut() {
    LoadoutPage& p = Page();
    std::vector<std::string> cut;
    // Records each text whose width is more than its room, with both numbers.
    const auto check = [&](const QString& text, int width, int room) {
      if (width > room)
        cut.push_back(text.toStdString() + " " + std::to_string(width) + " > " +
                      std::to_string(room));
    };
    // A button needs at least its size hint's width.
    for (QPushButton* button : p.findChildren<QPushButton*>())
      check(button->text(), button->sizeHint().width(), button->width());
    check(p.labSets->text(), p.labSets->fontMetrics().horizontalAdvance(p.labSets->text()),
          p.labSets->contentsRect().width());
    // A frame's title must end inside the frame: the label's right edge is compared to the frame's
    // width.
    for (QGroupBox* frame : {p.frPlan, p.frTotals}) {
      QStyleOptionGroupBox option;
      option.initFrom(frame);
      option.text = frame->title();
      option.subControls = QStyle::SC_GroupBoxLabel;
      const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
      check(frame->title(), label.right(), frame->width());
    }
    // A wrapping label needs its text's height at its own width.
    for (QLabel* label : {p.labHelp, p.labTotalsNote, p.labPlan})
      check(label->text(), label->heightForWidth(label->width()), label->height());
    const QFontMetrics list(p.listSlots->font());
    for (int column = 0; column < p.listSlots->columnCount(); ++column) {
      const int room = p.listSlots->columnWidth(column) - 8;  // the cell's margins
      check(p.listSlots->headerItem()->text(column),
            list.horizontalAdvance(p.listSlots->headerItem()->text(column)), room);
      for (int row = 0; row < p.listSlots->topLevelItemCount(); ++row) {
        const QString text = p.listSlots->topLevelItem(row)->text(column);
        // Item names in column 1 are left unchecked; every other cell and every header must fit
        // its column.
        if (column != 1) check(text, list.horizontalAdvance(text), room);  // 1: names of the game
      }
    }
    return cut;
  }
};

// Switched to English with a set shown, the page says everything in English at once, and in
// Russian again after; the names of sets stay as they were given.
TEST_F(LoadoutPageInEnglish, SwitchesItsWordsLiveAndBack) {
  LoadoutPage& p = Page();
  // One free point shows the singular form "1 free point" in the plan.
  current.FreePoints = 1;
  p.Put(SwordAtSeven());
  ClickRow(kTwoHanded);
  EXPECT_EQ(Cut(), std::vector<std::string>{});
  {
    // English holds inside this block; after it the page is checked in Russian again.
    InLanguage english(Language::English);
    const std::pair<QPushButton*, const char*> captions[] = {{p.btnNewSet, "New"},
                                                             {p.btnRenameSet, "Rename"},
                                                             {p.btnDuplicateSet, "Duplicate"},
                                                             {p.btnDeleteSet, "Delete"},
                                                             {p.btnShowSlot, "Show"},
                                                             {p.btnEmptySlot, "Remove"},
                                                             {p.btnCopyCode, "Copy code"},
                                                             {p.btnPasteCode, "Paste code"},
                                                             {p.btnUndo, "Undo"},
                                                             {p.btnRedo, "Redo"},
                                                             {p.btnTakeOrphan, "Orphan sets"},
                                                             {p.btnCopyBuild, "Copy build"},
                                                             {p.btnApply, "Apply: level 144"}};
    for (const auto& [button, caption] : captions) {
      EXPECT_EQ(button->text(), caption);
      EXPECT_EQ(button->accessibleName(), caption);
    }
    EXPECT_EQ(p.labSets->text(), "Set:");
    EXPECT_EQ(p.btnDeleteSet->toolTip(), "Delete the chosen set (Ctrl+Z brings it back)");
    EXPECT_EQ(p.listSlots->accessibleName(), "Parts of the set");
    EXPECT_EQ(p.cmbSets->accessibleName(), "Character's sets");
    EXPECT_EQ(p.frTotals->title(), "Totals of the set's items");
    EXPECT_EQ(Headers(*p.listSlots),
              (QStringList{"Part", "Item", "Class", "STR", "INT", "DEX", "Level"}));
    // What the view says: the rows, a need's tip, the plan with both forms of "point".
    EXPECT_EQ(Row(1)->text(0), "Gloves");
    EXPECT_EQ(Row(1)->text(1), "empty");
    EXPECT_EQ(Row(kTwoHanded)->text(0), "Two-handed weapon");
    EXPECT_EQ(Row(kTwoHanded)->text(2), "yes");
    EXPECT_EQ(Row(8)->text(0), "Set needs");
    EXPECT_EQ(Row(kTwoHanded)->toolTip(3), "Character's STR: 24, missing 588");
    EXPECT_EQ(Row(kTwoHanded)->data(3, Qt::AccessibleTextRole).toString(), "STR 612, missing");
    EXPECT_EQ(p.labPlan->text(),
              "Warrior with ranks Novice and Novice can wear the set from level 144.\n"
              "Plan: level 144, STR 612, INT 68, DEX 68, 2 free points.\n"
              "Now: level 1, STR 24, INT 3, DEX 8, 1 free point.");
    EXPECT_EQ(p.labPlan->accessibleDescription(), p.labPlan->text());
    EXPECT_TRUE(p.btnApply->toolTip().startsWith("Raise the character to level 144"));
    // Every English caption fits the place laid out for the Russian one.
    EXPECT_EQ(Cut(), std::vector<std::string>{});

    // The page goes on in English: another class, and a set made now is named in English.
    current.Class = 3;  // Wizard
    p.CurrentCharacterChanged();
    EXPECT_EQ(Row(kTwoHanded)->text(2), "not for Wizard");
    EXPECT_EQ(p.labPlan->text(),
              "Not for the Wizard class: Mithril Great Sword (two-handed weapon).\n"
              "Nothing in this set is for the Wizard class.");
    EXPECT_EQ(p.listTotals->item(0)->text(), "Not added up, not for Wizard:");
    // A set made now takes its default name in English, and its duplicate adds " (copy)".
    p.NewSet();
    p.DuplicateSet();
    EXPECT_EQ(p.cmbSets->lineEdit()->text(), "Set (copy)");
    EXPECT_EQ(p.labPlan->text(),
              "The set is empty: items are added with the “Put in set” button on the Equipment "
              "page.");
    EXPECT_EQ(Cut(), std::vector<std::string>{});
  }
  // Back in Russian the captions, tips, headers and rows are Russian again, and the new empty
  // set's plan too.
  EXPECT_EQ(p.btnNewSet->text(), QStringLiteral("Новый"));
  EXPECT_EQ(p.btnDeleteSet->toolTip(),
            QStringLiteral("Удалить выбранный комплект (Ctrl+Z вернёт его)"));
  EXPECT_EQ(p.listSlots->accessibleName(), QStringLiteral("Части комплекта"));
  EXPECT_EQ(Headers(*p.listSlots).front(), QStringLiteral("Часть"));
  EXPECT_EQ(Row(1)->text(0), QStringLiteral("Перчатки"));
  EXPECT_TRUE(p.labPlan->text().startsWith(QStringLiteral("Комплект пуст")));
  // The names stay as they were given.
  QStringList names;
  // Names given earlier are kept in the language they were given in: the first in Russian, the two
  // made in English in English.
  for (int k = 0; k < p.cmbSets->count(); ++k) names << p.cmbSets->itemText(k);
  EXPECT_EQ(names, (QStringList{QStringLiteral("Комплект"), "Set", "Set (copy)"}));
  // The first set still holds the sword; its Wizard plan is now said in Russian.
  p.ChooseSet(0);
  EXPECT_EQ(p.labPlan->text(),
            QStringLiteral("Не для класса Wizard: Mithril Great Sword (двуручное оружие).\n"
                           "Классу Wizard нечего надеть из этого комплекта."));
}

// The forms of "очко" are the Russian translation's: 1 and 21 one, 2 to 4 another, 5 to 20
// and 11 to 14 the third.
TEST(LoadoutWords, PointsTakeTheirRussianForms) {
  // Forms follow the last two digits: 11 to 14 and 111 to 114 take "очков" though they end in 1 to
  // 4.
  const struct {
    long long points;
    const char* text;
  } cases[] = {
      {0, "0 очков"},     {1, "1 очко"},      {2, "2 очка"},       {4, "4 очка"},
      {5, "5 очков"},     {11, "11 очков"},   {12, "12 очков"},    {14, "14 очков"},
      {21, "21 очко"},    {22, "22 очка"},    {25, "25 очков"},    {101, "101 очко"},
      {111, "111 очков"}, {112, "112 очков"}, {1001, "1001 очко"}, {195825, "195825 очков"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    // The plan and the current state use the same forms of the word for points.
    EXPECT_EQ(Said(StatsLine(StatsOf::Plan, 109, 49, 426, 97, c.points)),
              QStringLiteral("План: уровень 109, STR 49, INT 426, DEX 97, свободно ") +
                  QString::fromUtf8(c.text) + '.');
    EXPECT_TRUE(Said(StatsLine(StatsOf::Now, 1, 1, 1, 1, c.points))
                    .endsWith(QStringLiteral("свободно ") + QString::fromUtf8(c.text) + '.'));
  }
}

// The main window joins the pages: "В комплект" fills the loadout, a slot's item is shown on
// the equipment page as one history entry, and "Применить" sets the character as one step.
using LoadoutWiring = UiTest;

// Runs the whole program to show that the equipment, loadout and character pages act on each
// other.
TEST_F(LoadoutWiring, ThePagesPutShowAndApplyThroughEachOther) {
  StartProgram();
  CharacterPage& characters = *frmMain->PageOf<CharacterPage>();
  EquipmentPage& equipment = *frmMain->PageOf<EquipmentPage>();
  LoadoutPage& loadout = *frmMain->PageOf<LoadoutPage>();
  // Until an item is shown there is nothing to put in the set.
  EXPECT_FALSE(equipment.btnToLoadout->isEnabled());
  EXPECT_EQ(equipment.btnToLoadout->geometry(), QRect(597, 533, 144, 22));
  EXPECT_TRUE(equipment.btnToLoadout->toolTip().contains("Ctrl+K"));

  ASSERT_TRUE(equipment.ShowUpgradedItem(kMithrilGreatSword, SwordAtSeven().State));
  QTest::mouseClick(equipment.btnToLoadout, Qt::LeftButton);
  EXPECT_EQ(loadout.View().Current().Slots[kTwoHanded], SwordAtSeven());
  // The equipment page's note names the part and counts the filled parts out of seven.
  EXPECT_EQ(equipment.labLoadout->text(), QStringLiteral("В комплекте: Двуручное оружие (1 из 7)"));
  {
    // The note is said again in the other language.
    InLanguage english(Language::English);
    EXPECT_EQ(equipment.labLoadout->text(), "In the set: Two-handed weapon (1 of 7)");
  }
  EXPECT_EQ(equipment.labLoadout->text(), QStringLiteral("В комплекте: Двуручное оружие (1 из 7)"));
  // The note follows changes made on the loadout page.
  loadout.SelectSlot(kTwoHanded);
  // Emptying the part on the loadout page changes the note at once, and undo brings it back.
  QTest::mouseClick(loadout.btnEmptySlot, Qt::LeftButton);
  EXPECT_EQ(equipment.labLoadout->text(), QStringLiteral("В комплекте 0 из 7 частей"));
  loadout.UndoSteps()->undo();
  EXPECT_EQ(equipment.labLoadout->text(), QStringLiteral("В комплекте 1 из 7 частей"));
  // Another sword takes the part's place: the note says which one it replaced.
  ASSERT_TRUE(equipment.ShowUpgradedItem(kGreatSwordForTest, {}));
  // Putting a second item into a filled part names the item it replaced; undo restores the sword.
  QTest::mouseClick(equipment.btnToLoadout, Qt::LeftButton);
  EXPECT_EQ(equipment.labLoadout->text(), QStringLiteral("Вместо Mithril Great Sword +7 (1 из 7)"));
  loadout.UndoSteps()->undo();
  ASSERT_EQ(loadout.View().Current().Slots[kTwoHanded], SwordAtSeven());

  ASSERT_TRUE(equipment.ShowUpgradedItem(kArmoursuit, {}));
  // Show on the loadout page switches to the equipment page, shows the upgraded sword and adds
  // exactly one history entry.
  const int entries = equipment.View().History().Progress();
  loadout.SelectSlot(kTwoHanded);
  QTest::mouseClick(loadout.btnShowSlot, Qt::LeftButton);
  EXPECT_EQ(frmMain->pg->currentWidget(), &equipment);
  EXPECT_EQ(equipment.View().ViewedItem(), kMithrilGreatSword);
  EXPECT_EQ(equipment.View().Upgrade(), SwordAtSeven().State);
  EXPECT_EQ(equipment.View().History().Progress(), entries + 1);

  const CharacterType before = characters.View().Current();
  // Apply must add exactly one step to the undo stack, which the loadout and character pages
  // share.
  const int steps = characters.UndoSteps()->index();
  frmMain->pg->setCurrentWidget(&loadout);
  frmMain->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain.get()));
  // The character takes the plan: level 144, STR 612, INT 68, DEX 68 and 2 free points.
  QTest::mouseClick(loadout.btnApply, Qt::LeftButton);
  const CharacterType& c = characters.View().Current();
  EXPECT_EQ(c.Level, 144);
  EXPECT_EQ(c.STR, 612);
  EXPECT_EQ(c.INT, 68);
  EXPECT_EQ(c.DEX, 68);
  EXPECT_EQ(c.FreePoints, 2);
  EXPECT_EQ(characters.labCharFree->text(), "2");
  EXPECT_EQ(characters.edCharLevel->value(), 144);
  EXPECT_EQ(characters.UndoSteps()->index(), steps + 1);
  EXPECT_EQ(loadout.UndoSteps(), characters.UndoSteps()) << "one history for the window";
  EXPECT_EQ(loadout.btnUndo->toolTip(), QStringLiteral("Отменить: План комплекта (Ctrl+Z)"));
  // The loadout page follows the character it set.
  EXPECT_EQ(loadout.listSlots->topLevelItem(kTwoHanded - 1)->foreground(3).color(), kWhite);

  // Ctrl+Z on the loadout page takes back the plan, not the loadout, and stays on the page
  // the plan was applied from.
  loadout.listSlots->setFocus();
  // The latest step is the applied plan, so undo restores the character and leaves the loadout and
  // the page as they were; the sword's STR is red again.
  QTest::keyClick(loadout.listSlots, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(characters.View().Current(), before);
  EXPECT_EQ(loadout.View().Current().Slots[kTwoHanded], SwordAtSeven());
  EXPECT_EQ(frmMain->pg->currentWidget(), &loadout);
  EXPECT_EQ(loadout.listSlots->topLevelItem(kTwoHanded - 1)->foreground(3).color(), kRed);
}

}  // namespace
}  // namespace velmora::testing
