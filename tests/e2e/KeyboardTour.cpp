/*
 * Drives the shown main window by key presses alone and returns a line for each press whose
 * expected effect did not follow. A KeyTour holds the window and the fault list; Run takes fixed
 * steps in order: a character, an item found and upgraded, the loadout, a monster, a quest point,
 * and then the language list. The order is needed because UseLoadout reads the item that
 * UpgradeItem left on the equipment page. Each step reaches its page with a Ctrl+digit shortcut
 * and its controls with Tab, then checks widget state. A failed check is recorded and the tour
 * goes on, so later steps still run, though they may fail in turn.
 */
#include "KeyboardTour.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "PageTour.h"
#include "app/MainUnit.h"
#include "character/CharacterPage.h"
#include "equipment/EquipmentPage.h"
#include "gamedb/Records.h"
#include "info/InfoPage.h"
#include "loadout/LoadoutPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"

namespace velmora {

namespace {

// The equipment search must list this name, and UpgradeItem picks the result line that starts with
// it followed by a space.
constexpr char kTourItem[] = "Bluestin Orb";
// Used both to build the button name (btnMapMob3) and to check CurrentMobMap afterwards.
constexpr int kTourMonsterMap = 3;
// More presses of Tab than any page has controls.
constexpr int kMaxTabs = 80;

class KeyTour {
 public:
  // Only a reference is kept, so the window must outlive the tour.
  explicit KeyTour(TfrmMain& frmMain) : main_(frmMain) {}

  QStringList Run() {
    main_.activateWindow();
    // Focus tracking through QApplication::focusWidget needs the window active; a failure is
    // recorded but the steps still run.
    Expect(QTest::qWaitForWindowActive(&main_), "main window active");
    MakeCharacter();
    UpgradeItem();
    UseLoadout();
    DrawMonster();
    ShowQuestPoint();
    Press(Qt::Key_7, Qt::ControlModifier);
    Expect(main_.pg->currentWidget() == main_.PageOf<InfoPage>() && Focused() == "cmbLanguage",
           "Ctrl+7 shows the information page at its language list");
    // The other language and back, with the arrows on the list.
    Press(Qt::Key_Down);
    // The language change arrives as a posted event; flushing LanguageChange events lets the tab
    // texts be translated again before they are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    Expect(main_.pg->tabText(0) == u"Character", "Down in the language list speaks English");
    Press(Qt::Key_Up);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    Expect(main_.pg->tabText(0) == u"Персонаж", "Up in the language list speaks Russian again");
    return faults_;
  }

 private:
  void Expect(bool ok, const QString& what) {
    // Faults only accumulate, so an empty list means every check passed.
    if (!ok) faults_ << "not done by keyboard: " + what;
  }

  // Where the keyboard sends a key: the open drop-down list, else the focused widget.
  QWidget* Target() const {
    // An open combo box list is the active popup, so arrows and Enter choose within it rather than
    // in the closed box.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    QWidget* focus = QApplication::focusWidget();
    // With nothing focused, the key goes to the main window, where its shortcuts can still act.
    return focus ? focus : &main_;
  }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Target(), Qt::Key(key), modifiers);
  }

  void Type(const QString& text) {
    for (const QChar letter : text) {
      // Only digits and space get their own key codes; every other character is sent as Key_A
      // carrying the character as its text, so a field that reads the event text still inserts it
      // (a Cyrillic "С" goes in as Key_A with text "С").
      const auto key = letter.isDigit() ? Qt::Key(Qt::Key_0 + letter.digitValue())
                       : letter == u' ' ? Qt::Key_Space
                                        : Qt::Key_A;
      QTest::sendKeyEvent(QTest::Click, Target(), key, QString(letter), Qt::NoModifier);
    }
  }

  // The focused control's name: a spin box's rather than its inner field's.
  static QString Focused() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return {};
    // A spin box keeps focus on its inner line edit; returning the parent's name lets checks
    // compare against names such as "edCharLevel".
    if (qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
      return focus->parentWidget()->objectName();
    return focus->objectName();
  }

  // Presses Tab (Shift+Tab backwards) until the focus is on a control that `wanted` accepts.
  bool TabUntil(const std::function<bool(QWidget*)>& wanted, bool backwards = false) {
    // The focus is checked before each press, so a control that already has focus costs no press;
    // after kMaxTabs + 1 presses with no match the method returns false.
    for (int press = 0; press <= kMaxTabs; ++press) {
      QWidget* focus = QApplication::focusWidget();
      // The same spin box unwrapping as in Focused, so `wanted` sees the spin box itself.
      if (focus && qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
      if (focus && wanted(focus)) return true;
      Press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return false;
  }

  void TabTo(const QString& name, bool backwards = false) {
    Expect(TabUntil([&](QWidget* w) { return w->objectName() == name; }, backwards),
           "Tab reaches " + name);
  }

  void MakeCharacter() {
    CharacterPage& page = *main_.PageOf<CharacterPage>();
    Press(Qt::Key_1, Qt::ControlModifier);
    Expect(main_.pg->currentWidget() == &page && Focused() == "btnCharAdd",
           "Ctrl+1 shows the character page at \"Добавить\"");
    // The count taken first lets the check accept a roster that already holds rows from the sample
    // data.
    const int rowsBefore = page.listChar->topLevelItemCount();

    const QString name = QString::fromUtf8(kTourCharacterName);
    TabTo("edCharName");
    // Ctrl+A selects the current text so that the typing replaces it instead of appending to it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(name);
    Expect(page.labCharName->text() == name, "character name typed");
    TabTo("cmbCharClas");
    const int classBefore = page.cmbCharClas->currentIndex();
    // Each Down on the focused closed combo box moves one entry, so the class index should rise by
    // exactly two, for example from 0 to 2.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Expect(page.cmbCharClas->currentIndex() == classBefore + 2, "character class chosen");
    TabTo("edCharLevel");
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QString::number(kTourCharacterLevel));
    // Return ends the entry so that the spin box takes the typed text as its value.
    Press(Qt::Key_Return);
    Expect(page.edCharLevel->value() == kTourCharacterLevel, "character level entered");

    // Shift+Tab goes back from the level field to "Добавить", and Space then presses the focused
    // button.
    TabTo("btnCharAdd", true);
    Press(Qt::Key_Space);
    const int rows = page.listChar->topLevelItemCount();
    Expect(rows == rowsBefore + 1, "character added with \"Добавить\"");
    if (rows > rowsBefore) {
      // The new character is expected as the last row, with the level in column 1 and the name in
      // column 2.
      const QTreeWidgetItem* row = page.listChar->topLevelItem(rows - 1);
      Expect(row->text(1) == QString::number(kTourCharacterLevel) && row->text(2) == name,
             "roster row shows the level and the name");
    }
  }

  void UpgradeItem() {
    EquipmentPage& page = *main_.PageOf<EquipmentPage>();
    const EquipmentView& view = page.View();
    Press(Qt::Key_2, Qt::ControlModifier);
    Expect(main_.pg->currentWidget() == &page && Focused() == "btnTyp1",
           "Ctrl+2 shows the equipment page at its first kind");
    Press(Qt::Key_F, Qt::ControlModifier);
    Expect(Focused() == "edSearch", "Ctrl+F to the item search");
    Type(QString::fromLatin1(kTourItem));
    QAbstractItemView* results = page.edSearch->ResultList();
    Expect(results && results->isVisible(), "items found");
    if (!results || !results->isVisible()) return;
    // Down to the line of the item itself, then Enter.
    for (int row = 0; row < results->model()->rowCount(); ++row) {
      // One Down per result line, stopping at the item's own line; at most rowCount presses are
      // made, and if no line matches, Enter takes whatever line is current and the next check
      // records the fault.
      Press(Qt::Key_Down);
      if (results->currentIndex().data().toString().startsWith(kTourItem + QString(" "))) break;
    }
    Press(Qt::Key_Return);
    // ViewedItem is a row of the equipment table, so its name is compared with the searched name.
    Expect(Db().Equipment[view.ViewedItem()].Name == kTourItem, "found item shown");

    // Any of the four core buttons will do; Tab stops at the first one that takes focus.
    const bool onCore = TabUntil([&page](QWidget* w) {
      for (int core = 1; core <= 4; ++core)
        if (w == page.CoreButtons[core]) return true;
      return false;
    });
    Expect(onCore, "Tab reaches a core button the item takes");
    if (!onCore) return;
    Press(Qt::Key_Space);
    // The level reached is kept so that the history walk can be checked against it.
    const int upgrade = view.Upgrade().Upgrade;
    Expect(upgrade > 0, "item upgraded with a core");

    // Alt+Left should return to the state before the core, which has upgrade 0; Alt+Right should
    // then restore the upgraded state.
    Press(Qt::Key_Left, Qt::AltModifier);
    Expect(view.Upgrade().Upgrade == 0, "Alt+Left back to the item as found");
    Press(Qt::Key_Right, Qt::AltModifier);
    Expect(view.Upgrade().Upgrade == upgrade, "Alt+Right on to the upgraded item");
  }

  void UseLoadout() {
    // Index of the loadout slot that holds the orb. It also caps the Down presses, since reaching
    // selection 7 takes at most seven moves.
    constexpr int kOrbPart = 7;
    LoadoutPage& page = *main_.PageOf<LoadoutPage>();
    // This is the item UpgradeItem left viewed, so this step depends on that one running first.
    const std::uint16_t orb = main_.PageOf<EquipmentPage>()->View().ViewedItem();
    // Sent while the equipment page is still current, so the viewed item goes into the loadout.
    Press(Qt::Key_K, Qt::ControlModifier);
    Expect(page.View().Current().Slots[kOrbPart].Item == orb,
           "Ctrl+K puts the item into the loadout");
    Press(Qt::Key_8, Qt::ControlModifier);
    Expect(main_.pg->currentWidget() == &page && Focused() == "cmbSets",
           "Ctrl+8 shows the loadout page at its set chooser");
    TabTo("listSlots");
    // Presses stop as soon as the selection reaches the orb's part, so a list that starts partway
    // down needs fewer presses.
    for (int press = 0; press < kOrbPart && page.View().Selected() != kOrbPart; ++press)
      Press(Qt::Key_Down);
    // Enter on a slot switches to the equipment page with that slot's item.
    Press(Qt::Key_Return);
    Expect(main_.pg->currentWidget() == main_.PageOf<EquipmentPage>() &&
               main_.PageOf<EquipmentPage>()->View().ViewedItem() == orb,
           "Enter on the item's part shows it on the equipment page");
    Press(Qt::Key_8, Qt::ControlModifier);
    TabTo("btnApply");
    // The plan's level is read before the press and compared with the character's level
    // afterwards; level > 0 keeps an empty plan from passing.
    const int level = page.View().Applied().Level;
    Press(Qt::Key_Space);
    Expect(level > 0 && main_.PageOf<CharacterPage>()->View().Current().Level == level,
           "the plan applied with \"Применить\"");
  }

  void DrawMonster() {
    MonsterPage& page = *main_.PageOf<MonsterPage>();
    Press(Qt::Key_6, Qt::ControlModifier);
    Expect(main_.pg->currentWidget() == &page && Focused() == "btnMapMob1",
           "Ctrl+6 shows the monster page at its first map");
    TabTo(QStringLiteral("btnMapMob%1").arg(kTourMonsterMap));
    Press(Qt::Key_Space);
    Expect(page.View().CurrentMobMap() == kTourMonsterMap, "monster map chosen");
    // copy() detaches the image, so the baseline stays as it was while the canvas is drawn on.
    const QImage bare = page.pbM->Canvas().copy();
    TabTo("listMob");
    QTreeWidget* list = page.listMob;
    Expect(list->topLevelItemCount() >= 3, "monsters listed");
    if (list->topLevelItemCount() < 3) return;
    // To the third entry without selecting on the way, then Enter on it.
    if (!list->currentItem()) Press(Qt::Key_Down);
    // Ctrl+Down moves the current item without changing the selection, up to index 2, the third
    // entry.
    while (list->indexOfTopLevelItem(list->currentItem()) < 2)
      Press(Qt::Key_Down, Qt::ControlModifier);
    Press(Qt::Key_Return);
    QTreeWidgetItem* entry = list->currentItem();
    // Enter must leave exactly this entry selected, with none of those passed on the way.
    Expect(list->selectedItems() == QList<QTreeWidgetItem*>{entry}, "the entry alone selected");
    // The panel's monster must be the third row's monster, the one Enter was pressed on.
    Expect(page.View().PanelMonster() == page.View().Rows()[2], "the entry's panel drawn");
    Expect(page.pbM->Canvas() != bare, "spawn points drawn");
  }

  void ShowQuestPoint() {
    QuestPage& page = *main_.PageOf<QuestPage>();
    Press(Qt::Key_5, Qt::ControlModifier);
    Expect(main_.pg->currentWidget() == &page && Focused() == "edSearch",
           "Ctrl+5 shows the quest page at its search");
    TabTo("listQ");
    // Down the list, Enter on each quest, until one with more than one point.
    for (int row = 0; row < page.listQ->topLevelItemCount(); ++row) {
      // Down then Enter on each quest in turn, stopping at the first one with more than one point;
      // if none has more, the check below records it.
      Press(Qt::Key_Down);
      Press(Qt::Key_Return);
      if (page.cmbPoint->count() > 1) break;
    }
    Expect(!page.labQn->text().isEmpty() && page.labQn->text() != "?", "quest shown");
    Expect(page.cmbPoint->count() > 1, "a quest of several points found");
    // Shift+Tab goes back from the list to the next-point button.
    TabTo("btnQnext", true);
    Press(Qt::Key_Space);
    Expect(page.cmbPoint->currentIndex() == 1, "next point shown");
    Expect(!page.edQpoint->text().isEmpty(), "point description shown");
  }

  TfrmMain& main_;
  QStringList faults_;
};

}  // namespace

// The tour object lives only for this call; only its fault list is returned.
QStringList TourByKeyboard(TfrmMain& frmMain) { return KeyTour(frmMain).Run(); }

}  // namespace velmora
