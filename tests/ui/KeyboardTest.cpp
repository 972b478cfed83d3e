#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "character/CharacterPage.h"
#include "character/CharacterRecord.h"
#include "equipment/EquipmentPage.h"
#include "info/InfoPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"

namespace velmora::testing {
namespace {

void Activate(QWidget* page) {
  page->resize(1001, 558);
  page->show();
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page));
}

// The control that has the focus: a spin box rather than the field inside it.
QWidget* FocusedControl() {
  QWidget* focus = QApplication::focusWidget();
  if (focus && qobject_cast<QAbstractSpinBox*>(focus->parentWidget())) return focus->parentWidget();
  return focus;
}

// Presses Tab on the focused widget, from the page itself into its first control and on until
// the focus comes back to that, and names the controls met on the way. A control that
// something else covers where it is seen is marked.
QStringList TabWalk(QWidget* page) {
  page->setFocus(Qt::TabFocusReason);
  QTest::keyClick(page, Qt::Key_Tab);
  QWidget* const first = FocusedControl();
  QStringList names;
  for (int step = 0; step < 200; ++step) {
    QWidget* control = FocusedControl();
    if (!control || control == page) return names << "(no control focused)";
    if (step > 0 && control == first) return names;
    QString name = control->objectName();
    const QPoint centre = control->mapTo(page, control->rect().center());
    QWidget* seen = page->childAt(centre);
    if (seen != control && !control->isAncestorOf(seen)) name += " (covered)";
    names << name;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  return names << "(no way back to the first)";
}

QStringList Numbered(const QString& prefix, int from, int to) {
  QStringList names;
  for (int n = from; n <= to; ++n) names << prefix + QString::number(n);
  return names;
}

void EnableAll(QWidget* page) {
  for (QWidget* control : page->findChildren<QWidget*>()) control->setEnabled(true);
}

class KeyboardTest : public PageTest {
 protected:
  CharacterType current = DefaultCharacter();
  CurrentCharacter Current() {
    return [this]() -> const CharacterType& { return current; };
  }
};

TEST_F(KeyboardTest, TabWalksTheCharacterPageInReadingOrder) {
  Roster chars;
  CharacterPage page(chars, db, pictures.imgCharClas, messages);
  page.PrepareCharacterPage();
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  EXPECT_EQ(TabWalk(&page),
            QStringList({"btnCharAdd", "btnCharChange", "btnCharDel", "listChar", "btnCopyCode",
                         "btnPasteCode", "edCharName", "cmbCharClas", "edCharLevel", "btnCharReset",
                         "edCharSTR", "edCharINT", "edCharDEX", "cmbCharSkill1", "cmbCharSkill2"}));
}

// With no item shown the upgrade, history, compare and copy buttons are disabled, and Tab
// passes them over; with every control enabled the walk shows the whole order.
TEST_F(KeyboardTest, TabWalksTheEquipmentPageInReadingOrder) {
  EquipmentPage page(db, Current(), pictures, messages);
  page.PrepareForceButtons();
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  const QStringList kinds = Numbered("btnTyp", 1, 9);
  EXPECT_EQ(TabWalk(&page), kinds + QStringList({"tree", "cmbCraft", "edCraft", "listCat", "pbE",
                                                 "edSearch", "chkWearable", "btnPasteCode"}));

  EnableAll(&page);
  EXPECT_EQ(TabWalk(&page),
            kinds + QStringList({"tree", "btnCore0"}) + Numbered("btnCore", 1, 4) +
                Numbered("btnSlotExt", 1, 3) + Numbered("btnSlot", 0, 2) +
                QStringList({"cmbCraft", "edCraft"}) + Numbered("btnCraft", 1, 5) +
                Numbered("btnFU", 1, 27) +
                QStringList({"listCat", "pbE", "btnHprev", "btnHnext", "edSearch", "chkWearable",
                             "btnCompare", "btnCopyCode", "btnPasteCode", "btnToLoadout"}));
}

TEST_F(KeyboardTest, TabWalksTheQuestPageInReadingOrder) {
  QuestPage page(db, pictures);
  page.FillQuestList();
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  EXPECT_EQ(TabWalk(&page), QStringList({"edSearch", "cmbPoint", "btnQprev", "btnQnext", "btnPoint",
                                         "edQpoint", "edQhint", "listQ"}));
}

// The drawing's progress bar, hidden, is never reached; the search lies on nothing.
TEST_F(KeyboardTest, TabWalksTheMonsterPageInReadingOrder) {
  MonsterPage page(db, pictures, Current(), DataFolder(), messages);
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  page.SelectMobMap(1);
  EXPECT_EQ(TabWalk(&page),
            Numbered("btnMapMob", 1, 12) + QStringList({"listMob", "edSearch", "pbM"}));
}

TEST_F(KeyboardTest, TabWalksTheInformationPage) {
  InfoPage page;
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  EXPECT_EQ(TabWalk(&page), QStringList({"cmbLanguage", "btnSite", "btnForum"}));
}

// The history walks with Alt+Left and Alt+Right wherever the focus is on the page, as the
// buttons do, and not past either end; the buttons' hints name the keys.
TEST_F(KeyboardTest, AltArrowsWalkTheEquipmentHistory) {
  EquipmentPage page(db, Current(), pictures, messages);
  page.PrepareForceButtons();
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  // The keys are named in the interface's language, as Qt's own translation names them.
  EXPECT_EQ(page.btnHprev->toolTip(), "Назад (Alt+Влево)");
  EXPECT_EQ(page.btnHnext->toolTip(), "Вперёд (Alt+Вправо)");
  EXPECT_EQ(page.btnHprev->accessibleName(), "Назад");

  page.FillTree(2);
  page.tree->setFocus();
  std::uint16_t shown[2] = {};
  for (const int top : {0, 1}) {
    page.tree->setCurrentItem(page.tree->topLevelItem(top));
    QTest::keyClick(page.tree, Qt::Key_Return);
    shown[top] = page.View().ViewedItem();
  }
  ASSERT_NE(shown[0], 0);
  ASSERT_NE(shown[1], 0);
  ASSERT_NE(shown[0], shown[1]);
  page.edSearch->setFocus();

  QTest::keyClick(page.edSearch, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(page.View().ViewedItem(), shown[0]);
  EXPECT_FALSE(page.btnHprev->isEnabled());
  QTest::keyClick(page.edSearch, Qt::Key_Left, Qt::AltModifier);  // at the start: nothing
  EXPECT_EQ(page.View().ViewedItem(), shown[0]);
  EXPECT_EQ(page.View().History().HistoryPos, 1);
  QTest::keyClick(page.edSearch, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(page.View().ViewedItem(), shown[1]);
  QTest::keyClick(page.edSearch, Qt::Key_Right, Qt::AltModifier);  // at the end: nothing
  EXPECT_EQ(page.View().ViewedItem(), shown[1]);
  EXPECT_EQ(page.View().History().HistoryPos, 2);
}

// Sets the entry the keyboard is on without selecting it, as Ctrl with an arrow leaves it.
void PointAt(QTreeWidget* list, QTreeWidgetItem* entry) {
  list->setFocus();
  list->selectionModel()->setCurrentIndex(list->indexFromItem(entry),
                                          QItemSelectionModel::NoUpdate);
  ASSERT_FALSE(entry->isSelected());
}

TEST_F(KeyboardTest, EnterChoosesTheRosterEntryTheKeyboardIsOn) {
  Roster chars;
  for (const char* name : {"Первый", "Второй"}) {
    chars.Current().SetName(name);
    ASSERT_TRUE(chars.Add());
  }
  chars.Current().SetName("Третий");
  CharacterPage page(chars, db, pictures.imgCharClas, messages);
  page.PrepareCharacterPage();
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  ASSERT_NO_FATAL_FAILURE(PointAt(page.listChar, page.listChar->topLevelItem(1)));
  QTest::keyClick(page.listChar, Qt::Key_Return);
  EXPECT_TRUE(page.listChar->topLevelItem(1)->isSelected());
  EXPECT_EQ(chars.Current().GetName(), "Второй");
  EXPECT_EQ(page.labCharName->text(), "Второй");
}

TEST_F(KeyboardTest, EnterShowsTheQuestTheKeyboardIsOn) {
  db.Quests.SetSlots(3);
  db.Quests.Row(1).Name = "Пропавший караван";
  db.Quests.Row(2).Name = "Старый маяк";
  QuestPage page(db, pictures);
  page.FillQuestList();
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  ASSERT_EQ(page.listQ->topLevelItemCount(), 2);
  ASSERT_NO_FATAL_FAILURE(PointAt(page.listQ, page.listQ->topLevelItem(1)));
  const int shows = page.View().Shows();
  QTest::keyClick(page.listQ, Qt::Key_Enter);
  EXPECT_TRUE(page.listQ->topLevelItem(1)->isSelected());
  EXPECT_EQ(page.View().Quest(), 2);
  EXPECT_EQ(page.labQn->text(), "Старый маяк");
  EXPECT_EQ(page.View().Shows(), shows + 1);
  // Again on the quest shown: shown anew from its first point, as a click does.
  QTest::keyClick(page.listQ, Qt::Key_Return);
  EXPECT_EQ(page.View().Shows(), shows + 2);
}

// Enter draws the entry the keyboard is on alone, as a plain click: again when it already is.
TEST_F(KeyboardTest, EnterDrawsTheMonsterTheKeyboardIsOn) {
  MonsterPage page(db, pictures, Current(), DataFolder(), messages);
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  page.SelectMobMap(1);
  ASSERT_GE(page.listMob->topLevelItemCount(), 3);
  page.listMob->setCurrentItem(page.listMob->topLevelItem(0));
  ASSERT_NO_FATAL_FAILURE(PointAt(page.listMob, page.listMob->topLevelItem(2)));
  QTest::keyClick(page.listMob, Qt::Key_Return);
  EXPECT_EQ(page.listMob->selectedItems(), QList{page.listMob->topLevelItem(2)});
  EXPECT_EQ(page.View().PanelMonster(), page.View().Rows()[2]);

  page.pbMob->Canvas().fill(Qt::red);
  QTest::keyClick(page.listMob, Qt::Key_Return);
  EXPECT_NE(page.pbMob->Canvas().pixel(0, 0), QColor(Qt::red).rgb());
  EXPECT_EQ(page.listMob->selectedItems().size(), 1);
}

// An item node shows its card and a group its set, each selected as a click selects it.
TEST_F(KeyboardTest, EnterOnTheTreeActsOnTheNodeTheKeyboardIsOn) {
  EquipmentPage page(db, Current(), pictures, messages);
  page.PrepareForceButtons();
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  page.FillTree(2);
  const QList<QTreeWidgetItem*> found = page.tree->findItems("Iron Daikatana", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  ASSERT_NO_FATAL_FAILURE(PointAt(page.tree, found.front()));
  QTest::keyClick(page.tree, Qt::Key_Return);
  EXPECT_TRUE(found.front()->isSelected());
  EXPECT_EQ(page.View().ViewedItem(), 12);

  page.FillTree(7);  // sets of armour
  QTreeWidgetItem* group = nullptr;
  for (int top = 0; top < page.tree->topLevelItemCount() && !group; ++top)
    if (page.tree->topLevelItem(top)->childCount() > 0) group = page.tree->topLevelItem(top);
  ASSERT_NE(group, nullptr);
  const QImage card = page.pbE->Canvas().copy();
  ASSERT_NO_FATAL_FAILURE(PointAt(page.tree, group));
  QTest::keyClick(page.tree, Qt::Key_Enter);
  EXPECT_TRUE(group->isSelected());
  EXPECT_EQ(page.View().ViewedItem(), 0);  // the set shown, no item
  EXPECT_NE(page.pbE->Canvas(), card);
}

}  // namespace
}  // namespace velmora::testing
