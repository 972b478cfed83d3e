#include <QAbstractSpinBox>
#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "UiFixture.h"
#include "equipment/EquipmentPage.h"

namespace velmora::testing {
namespace {

using PageKeys = UiTest;

void PressOnFocus(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key(key), modifiers);
}

// Ctrl+1 .. Ctrl+8 show the pages from wherever the focus is, and the keys go on at the
// page's first control; each tab's hint keeps its caption and names its keys.
TEST_F(PageKeys, CtrlWithADigitShowsThePageAndFocusesItsFirstControl) {
  StartProgram();
  ASSERT_TRUE(frmMain->isVisible());
  frmMain->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain.get()));
  const struct {
    const char* tip;
    const char* first;
  } pages[] = {{"Персонаж (Ctrl+1)", "btnCharAdd"},    {"Экипировка (Ctrl+2)", "btnTyp1"},
               {"? (Ctrl+3)", "pgAccessory"},          {"? (Ctrl+4)", "pgItems"},
               {"Квесты (Ctrl+5)", "edSearch"},        {"Монстры (Ctrl+6)", "btnMapMob1"},
               {"Информация (Ctrl+7)", "cmbLanguage"}, {"Комплект (Ctrl+8)", "cmbSets"}};
  // Backwards, so that every page is reached from another one.
  for (int tab = 7; tab >= 0; --tab) {
    SCOPED_TRACE(tab);
    EXPECT_EQ(frmMain->pg->tabToolTip(tab), QString::fromUtf8(pages[tab].tip));
    ASSERT_NO_FATAL_FAILURE(PressOnFocus(Qt::Key_1 + tab, Qt::ControlModifier));
    EXPECT_EQ(frmMain->pg->currentIndex(), tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), pages[tab].first);
    EXPECT_TRUE(frmMain->pg->currentWidget()->isAncestorOf(focus) ||
                frmMain->pg->currentWidget() == focus);
  }
  // From a field being typed in, too.
  frmMain->pg->setCurrentIndex(0);
  QWidget* level = frmMain->findChild<QAbstractSpinBox*>("edCharLevel");
  ASSERT_NE(level, nullptr);
  level->setFocus();
  ASSERT_NO_FATAL_FAILURE(PressOnFocus(Qt::Key_6, Qt::ControlModifier));
  EXPECT_EQ(frmMain->pg->currentIndex(), 5);
}

// Alt+Left walks the item history only while the equipment page is shown.
TEST_F(PageKeys, AltLeftWalksTheHistoryOnlyOnTheEquipmentPage) {
  StartProgram();
  frmMain->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frmMain.get()));
  EquipmentPage& page = *frmMain->PageOf<EquipmentPage>();
  page.FillTree(2);
  for (const int top : {0, 1}) {
    page.tree->setCurrentItem(page.tree->topLevelItem(top));
    page.treeClick();
  }
  const std::uint16_t second = page.View().ViewedItem();
  ASSERT_NO_FATAL_FAILURE(PressOnFocus(Qt::Key_1, Qt::ControlModifier));
  ASSERT_NO_FATAL_FAILURE(PressOnFocus(Qt::Key_Left, Qt::AltModifier));
  EXPECT_EQ(page.View().ViewedItem(), second);
  ASSERT_NO_FATAL_FAILURE(PressOnFocus(Qt::Key_2, Qt::ControlModifier));
  ASSERT_NO_FATAL_FAILURE(PressOnFocus(Qt::Key_Left, Qt::AltModifier));
  EXPECT_NE(page.View().ViewedItem(), second);
  EXPECT_EQ(page.View().History().HistoryPos, 1);
}

}  // namespace
}  // namespace velmora::testing
