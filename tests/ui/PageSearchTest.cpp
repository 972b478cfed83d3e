#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "character/CharacterRecord.h"
#include "equipment/EquipmentPage.h"
#include "monsters/MonsterPage.h"
#include "ui/SearchField.h"

namespace velmora::testing {
namespace {

// Types the text into the field one key at a time, as the keyboard gives it.
void Type(QWidget* field, const QString& text) {
  for (const QChar letter : text)
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_A, QString(letter), Qt::NoModifier);
}

// The lines of the open drop-down list; none while it is closed.
QStringList ListLines(SearchField* field) {
  QAbstractItemView* list = field->ResultList();
  QStringList lines;
  if (!list || !list->isVisible()) return lines;
  for (int row = 0; row < list->model()->rowCount(); ++row)
    lines << list->model()->index(row, 0).data().toString();
  return lines;
}

// The controls of the page that the field covers a part of.
QStringList Covered(QWidget* page, QWidget* field) {
  QStringList names;
  for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != field && control->geometry().intersects(field->geometry()))
      names << control->objectName();
  return names;
}

bool AllBlack(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
  return true;
}

void ExpectField(QWidget* page, SearchField* field, const char* name, QRect place) {
  EXPECT_EQ(field->accessibleName(), QString::fromUtf8(name));
  EXPECT_TRUE(field->placeholderText().contains("Ctrl+F"))
      << field->placeholderText().toStdString();
  EXPECT_TRUE(field->toolTip().contains("Ctrl+F"));
  EXPECT_TRUE(field->isClearButtonEnabled());
  EXPECT_EQ(field->geometry(), place);
  EXPECT_EQ(Covered(page, field), QStringList());
}

void Activate(QWidget* page) {
  page->show();
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page));
}

class PageSearchTest : public PageTest {
 protected:
  CharacterType current = DefaultCharacter();
};

TEST_F(PageSearchTest, ChosenItemShowsAsAClickInItsKindsTree) {
  EquipmentPage page(
      db, [this]() -> const CharacterType& { return current; }, pictures, messages);
  page.resize(1001, 558);
  page.PrepareForceButtons();
  page.DrawItemCard(0);
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  ExpectField(&page, page.edSearch, "Поиск предметов", QRect(597, 478, 400, 22));
  page.FillTree(2);

  page.tree->setFocus();
  QTest::keyClick(page.tree, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(page.edSearch->hasFocus());
  Type(page.edSearch, "GAUNTLET (wa");
  EXPECT_EQ(ListLines(page.edSearch), QStringList({"Shineguard Gauntlet (WA) — Armorset — грейд 9",
                                                   "Mithril Gauntlet (WA) — Armorset — грейд 10"}));
  QAbstractItemView* list = page.edSearch->ResultList();
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);

  EXPECT_TRUE(ListLines(page.edSearch).isEmpty());
  EXPECT_EQ(page.edSearch->text(), "GAUNTLET (wa");
  EXPECT_EQ(page.View().ViewedItem(), 97);  // "Mithril Gauntlet (WA)"
  for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(page.TypButtons[kind]->Grayed(), kind != 7);
  EXPECT_EQ(page.tree->topLevelItemCount(), 9);
  QTreeWidgetItem* node = page.tree->currentItem();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text(0), "Gauntlet (WA)");
  ASSERT_NE(node->parent(), nullptr);
  EXPECT_EQ(node->parent()->text(0), "Mithril");
  EXPECT_TRUE(node->isSelected());
  EXPECT_EQ(page.progHist->value(), 1);
  EXPECT_FALSE(AllBlack(page.pbE->Canvas()));
  EXPECT_EQ(page.cmbCraft->count(), static_cast<int>(page.View().CraftList().size()));

  // Up or Down opens the list again; Esc clears the field and so closes it. A text that
  // matches nothing offers nothing.
  QTest::keyClick(page.edSearch, Qt::Key_Up);
  EXPECT_EQ(ListLines(page.edSearch).size(), 2);
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_TRUE(ListLines(page.edSearch).isEmpty());
  EXPECT_EQ(page.edSearch->text(), "");
  Type(page.edSearch, "меч");
  EXPECT_TRUE(ListLines(page.edSearch).isEmpty());
}

// Enter with the list open and no row chosen opens the first result, or the only one.
TEST_F(PageSearchTest, EnterWithNoRowChosenOpensTheFirstResult) {
  EquipmentPage equipment(
      db, [this]() -> const CharacterType& { return current; }, pictures, messages);
  equipment.resize(1001, 558);
  equipment.PrepareForceButtons();
  equipment.DrawItemCard(0);
  ASSERT_NO_FATAL_FAILURE(Activate(&equipment));
  equipment.edSearch->setFocus();
  Type(equipment.edSearch, "GAUNTLET (wa");
  ASSERT_EQ(ListLines(equipment.edSearch).size(), 2);
  QTest::keyClick(equipment.edSearch->ResultList(), Qt::Key_Return);
  EXPECT_TRUE(ListLines(equipment.edSearch).isEmpty());
  EXPECT_EQ(db.Equipment[equipment.View().ViewedItem()].Name, "Shineguard Gauntlet (WA)");
  EXPECT_EQ(equipment.progHist->value(), 1);
  equipment.hide();

  MonsterPage monsters(
      db, pictures, [this]() -> const CharacterType& { return current; }, DataFolder(), messages);
  monsters.resize(1010, 560);
  ASSERT_NO_FATAL_FAILURE(Activate(&monsters));
  monsters.edSearch->setFocus();
  Type(monsters.edSearch, "zombie k");
  ASSERT_EQ(ListLines(monsters.edSearch).size(), 1);
  QTest::keyClick(monsters.edSearch->ResultList(), Qt::Key_Enter);
  const QList<QTreeWidgetItem*> selected = monsters.listMob->selectedItems();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.front()->text(2), "Zombie Knight");
}

TEST_F(PageSearchTest, ChosenMonsterShowsOnItsMapAloneSelected) {
  MonsterPage page(
      db, pictures, [this]() -> const CharacterType& { return current; }, DataFolder(), messages);
  page.resize(1010, 560);
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  ExpectField(&page, page.edSearch, "Поиск монстров", QRect(272, 372, 197, 22));
  page.SelectMobMap(6);
  page.listMob->selectAll();

  page.listMob->setFocus();
  QTest::keyClick(page.listMob, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(page.edSearch->hasFocus());
  Type(page.edSearch, "zombie k");
  EXPECT_EQ(ListLines(page.edSearch), QStringList({"Zombie Knight — ур. 111 — Undead Ground"}));
  QTest::keyClick(page.edSearch, Qt::Key_Backspace);
  Type(page.edSearch, "L");
  EXPECT_EQ(ListLines(page.edSearch),
            QStringList({"Lynxhorn Zombie Leader — ур. 20 — Bloody Ice"}));
  QAbstractItemView* list = page.edSearch->ResultList();
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Enter);

  EXPECT_EQ(page.View().CurrentMobMap(), 1);
  for (int map = 1; map <= kMobMapCount; ++map) EXPECT_EQ(page.btnMapMob[map]->Grayed(), map != 1);
  EXPECT_EQ(page.listMob->topLevelItemCount(), 21);
  const QList<QTreeWidgetItem*> selected = page.listMob->selectedItems();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.front()->text(2), "Lynxhorn Zombie Leader");
  EXPECT_EQ(page.View().PanelMonster(), 9);
  EXPECT_FALSE(AllBlack(page.pbMob->Canvas()));

  // The monster chosen again, alone selected already, is drawn anew; on its own map, the
  // other entries' selection goes.
  page.pbMob->Canvas().fill(Qt::black);
  page.ShowFoundMonster(9);
  EXPECT_FALSE(AllBlack(page.pbMob->Canvas()));
  // A click on a result chooses it as Enter does.
  page.listMob->selectAll();
  QTest::keyClick(page.edSearch, Qt::Key_Escape);
  Type(page.edSearch, "shade");
  ASSERT_EQ(ListLines(page.edSearch), QStringList({"Shade — ур. 60 — Bloody Ice"}));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(0, 0)).center());
  ASSERT_EQ(page.listMob->selectedItems().size(), 1);
  EXPECT_EQ(page.listMob->selectedItems().front()->text(2), "Shade");
  EXPECT_EQ(page.View().PanelMonster(), 21);
}

}  // namespace
}  // namespace velmora::testing
