#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "PageFixture.h"
#include "character/CharacterRecord.h"
#include "equipment/EquipmentPage.h"
#include "monsters/MonsterPage.h"
#include "session/SessionStore.h"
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
  ExpectField(&page, page.edSearch, "Поиск предметов", QRect(597, 478, 280, 22));
  page.FillTree(2);

  page.tree->setFocus();
  QTest::keyClick(page.tree, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(page.edSearch->hasFocus());
  Type(page.edSearch, "GAUNTLET (wa");
  // The default Warrior of level 1 with no stats lacks everything.
  EXPECT_EQ(ListLines(page.edSearch),
            QStringList({"Shineguard Gauntlet (WA) — Armorset — грейд 9 — ур. 99, не хватает: "
                         "уровень 98, STR 367, INT 46, DEX 92",
                         "Mithril Gauntlet (WA) — Armorset — грейд 10 — ур. 115, не хватает: "
                         "уровень 114, STR 505, INT 63, DEX 126"}));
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

// The lines' colours, as the card colours a judgement: white, red when a need is unmet, grey
// for another class.
QList<QColor> ListColours(SearchField* field) {
  QList<QColor> colours;
  QAbstractItemView* list = field->ResultList();
  for (int row = 0; list && row < list->model()->rowCount(); ++row)
    colours << list->model()->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color();
  return colours;
}

const QColor kWhiteLine(255, 255, 255), kRedLine(255, 0, 0), kGreyLine(128, 128, 128);

// "Надену сейчас" keeps the items the current character can wear now; the results and the box
// follow the character at once, and Enter opens the first of them.
TEST_F(PageSearchTest, TheWearableBoxLeavesWhatTheCharacterCanWearNow) {
  current.Level = 120;  // a Warrior with what rows 1 to 7 of the Great Swords ask
  current.STR = 312;
  current.INT = 35;
  current.DEX = 35;
  EquipmentPage page(
      db, [this]() -> const CharacterType& { return current; }, pictures, messages);
  page.resize(1001, 558);
  page.PrepareForceButtons();
  page.DrawItemCard(0);
  ASSERT_NO_FATAL_FAILURE(Activate(&page));
  QCheckBox* box = page.chkWearable;
  EXPECT_EQ(box->text(), QStringLiteral("Надену сейчас"));
  EXPECT_EQ(box->accessibleName(), QStringLiteral("Надену сейчас"));
  EXPECT_FALSE(box->toolTip().isEmpty());
  EXPECT_EQ(box->geometry(), QRect(883, 478, 114, 22));
  EXPECT_EQ(Covered(&page, box), QStringList());
  EXPECT_FALSE(box->isChecked());

  page.edSearch->setFocus();
  Type(page.edSearch, "osmium great");
  EXPECT_EQ(ListLines(page.edSearch),
            QStringList({"Osmium Great Sword — Great Sword — грейд 8 — без уровня, не хватает: "
                         "STR 126, INT 14, DEX 14",
                         "Redosmium Great Sword — Great Sword — грейд 9 — ур. 99, не хватает: "
                         "STR 126, INT 14, DEX 14"}));
  EXPECT_EQ(ListColours(page.edSearch), QList<QColor>({kRedLine, kRedLine}));
  QTest::keyClick(page.edSearch->ResultList(), Qt::Key_Escape);
  Type(page.edSearch, "titanium great");
  EXPECT_EQ(ListLines(page.edSearch),
            QStringList({"Titanium Great Sword — Great Sword — грейд 6 — без уровня, можно надеть",
                         "Shadowtitanium Great Sword — Great Sword — грейд 7 — без уровня, можно "
                         "надеть"}));
  EXPECT_EQ(ListColours(page.edSearch), QList<QColor>({kWhiteLine, kWhiteLine}));

  // The open list follows the box at once.
  QTest::keyClick(page.edSearch->ResultList(), Qt::Key_Escape);
  Type(page.edSearch, "great sword");
  ASSERT_EQ(ListLines(page.edSearch).size(), 10);
  box->click();
  ASSERT_TRUE(box->isChecked());
  QStringList lines = ListLines(page.edSearch);
  ASSERT_EQ(lines.size(), 7);
  EXPECT_TRUE(lines.front().startsWith("Great Sword — ")) << lines.front().toStdString();
  EXPECT_TRUE(lines.back().startsWith("Shadowtitanium Great Sword — "));
  for (const QString& line : lines) EXPECT_TRUE(line.endsWith(", можно надеть"));

  // It follows the character too: stronger, it can wear the Osmium swords as well.
  current.STR = 438;
  current.INT = 49;
  current.DEX = 49;
  page.CurrentCharacterChanged();
  lines = ListLines(page.edSearch);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_TRUE(lines.back().startsWith("Redosmium Great Sword — ")) << lines.back().toStdString();
  // Another class can wear none: the list closes, and the box off shows them all, grey.
  current.Class = 3;
  page.CurrentCharacterChanged();
  EXPECT_TRUE(ListLines(page.edSearch).isEmpty());
  box->click();
  page.edSearch->setFocus();
  QTest::keyClick(page.edSearch, Qt::Key_Down);
  ASSERT_EQ(ListLines(page.edSearch).size(), 10);
  EXPECT_EQ(
      ListLines(page.edSearch).back(),
      QStringLiteral("Mithril Great Sword — Great Sword — грейд 10 — ур. 115, не для Wizard"));
  EXPECT_EQ(ListColours(page.edSearch).back(), kGreyLine);

  // Back to the Warrior, the box on through the keyboard: Tab from the field reaches it, and
  // Enter in the list opened again takes the first item it can wear.
  current.Class = 1;
  current.STR = 312;
  page.CurrentCharacterChanged();
  QTest::keyClick(page.edSearch->ResultList(), Qt::Key_Escape);
  Type(page.edSearch, "great sword");
  page.edSearch->ResultList()->hide();
  QTest::keyClick(page.edSearch, Qt::Key_Tab);
  ASSERT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_Space);
  ASSERT_TRUE(box->isChecked());
  EXPECT_TRUE(ListLines(page.edSearch).isEmpty());  // a closed list stays closed
  page.edSearch->setFocus();
  QTest::keyClick(page.edSearch, Qt::Key_Up);
  ASSERT_EQ(ListLines(page.edSearch).size(), 7);
  QTest::keyClick(page.edSearch->ResultList(), Qt::Key_Return);
  EXPECT_EQ(page.View().ViewedItem(), 1);  // "Great Sword"
}

// The box is remembered in the session; a value it cannot have leaves it clear.
TEST_F(PageSearchTest, TheWearableBoxIsRemembered) {
  EquipmentPage page(
      db, [this]() -> const CharacterType& { return current; }, pictures, messages);
  SessionStore none;
  page.SaveSession(none);
  EXPECT_FALSE(none.Values().contains("Equipment/WearableOnly"));
  page.chkWearable->setChecked(true);
  SessionStore store;
  page.SaveSession(store);
  EXPECT_EQ(store.Values().at("Equipment/WearableOnly"), "1");

  EquipmentPage restored(
      db, [this]() -> const CharacterType& { return current; }, pictures, messages);
  restored.RestoreSession(store);
  EXPECT_TRUE(restored.chkWearable->isChecked());
  restored.edSearchChange(QStringLiteral("great sword"));  // the default Warrior wears none
  EXPECT_TRUE(restored.edSearch->ResultList() == nullptr ||
              restored.edSearch->ResultList()->model()->rowCount() == 0);
  for (const char* bad : {"2", "-1", "yes"}) {
    restored.RestoreSession(
        SessionStore(std::map<std::string, std::string>{{"Equipment/WearableOnly", bad}}));
    EXPECT_FALSE(restored.chkWearable->isChecked()) << bad;
  }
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
