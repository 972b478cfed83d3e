#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "PageFixture.h"
#include "character/CharacterRecord.h"
#include "equipment/EquipmentPage.h"
#include "monsters/MonsterPage.h"
#include "quests/QuestPage.h"
#include "ui/CutTextTips.h"

namespace velmora::testing {
namespace {

// The tooltip the view shows when the mouse rests on the cell; empty when it shows none.
QString TipOver(QAbstractItemView* view, QTreeWidgetItem* item, int column = 0) {
  // A tooltip that goes stays on the screen for a moment after it is told to.
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) return "(stuck)";
  auto* tree = static_cast<QTreeWidget*>(view);
  const QPoint at = view->visualRect(tree->indexFromItem(item, column)).center();
  QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(view->viewport(), &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A cut text has its whole text as the tooltip; a text that shows whole has none.
TEST(CutTextTips, OnlyACutTextHasItsWholeTextAsTheTooltip) {
  QTreeWidget view;
  view.setHeaderHidden(true);
  view.resize(120, 100);
  new CutTextTips(&view);
  auto* whole = new QTreeWidgetItem(&view, {QStringLiteral("Нож")});
  const QString longName = QStringLiteral("Очень длинное название квеста, которое не помещается");
  auto* cut = new QTreeWidgetItem(&view, {longName});
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_FALSE(IsTextCut(view, view.indexFromItem(whole)));
  EXPECT_TRUE(IsTextCut(view, view.indexFromItem(cut)));
  EXPECT_EQ(TipOver(&view, cut), longName);
  EXPECT_EQ(TipOver(&view, whole), QString());
}

using CutTextTipsPageTest = PageTest;

// The quest list, the monster list and the item tree each give their cut texts a tooltip; on
// the sample data a monster name is cut in its list.
TEST_F(CutTextTipsPageTest, TheListsOfThePagesShowCutTextsWhole) {
  const CharacterType character = DefaultCharacter();
  const CurrentCharacter current = [&]() -> const CharacterType& { return character; };
  EquipmentPage equipment(db, current, pictures, messages);
  QuestPage quests(db, pictures);
  EXPECT_NE(equipment.tree->findChild<CutTextTips*>(), nullptr);
  EXPECT_NE(quests.listQ->findChild<CutTextTips*>(), nullptr);

  MonsterPage monsters(db, pictures, current, DataFolder(), messages);
  monsters.resize(1010, 560);
  monsters.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&monsters));
  for (int map = 1; map <= kMobMapCount; ++map) {
    monsters.SelectMobMap(static_cast<std::uint8_t>(map));
    for (int row = 0; row < monsters.listMob->topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = monsters.listMob->topLevelItem(row);
      if (item->text(2) != "Libers Pertz von Zatellerean") continue;
      EXPECT_EQ(TipOver(monsters.listMob, item, 2), "Libers Pertz von Zatellerean");
      return;
    }
  }
  ADD_FAILURE() << "no map lists Libers Pertz von Zatellerean";
}

}  // namespace
}  // namespace velmora::testing
