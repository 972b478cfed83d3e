#include <QTest>

#include "UiFixture.h"
#include "character/CharacterPage.h"
#include "equipment/EquipmentPage.h"

namespace velmora::testing {
namespace {

using PageWiring = UiTest;

// The main window connects the character page to the item card: a change of the current
// character redraws the card shown, with no history entry.
TEST_F(PageWiring, ACharacterChangeRedrawsTheItemCard) {
  StartProgram();
  CharacterPage& characters = *frmMain->characterPage();
  EquipmentPage& equipment = *frmMain->equipmentPage();
  characters.edCharLevel->setValue(20);
  QTest::mouseClick(characters.btnCharReset, Qt::LeftButton);
  characters.edCharSTR->setValue(73);

  equipment.FillTree(1);
  equipment.tree->setCurrentItem(equipment.tree->topLevelItem(1));  // "Iron Great Sword"
  equipment.treeClick();
  ASSERT_EQ(equipment.View().ViewedItem, 2);
  const QImage unmet = equipment.pbE->Canvas().copy();

  characters.edCharSTR->setValue(74);  // the Warrior's STR requirement met
  EXPECT_NE(equipment.pbE->Canvas(), unmet);
  characters.edCharSTR->setValue(73);
  EXPECT_EQ(equipment.pbE->Canvas(), unmet);
  EXPECT_EQ(equipment.View().History.HistoryPos, 1);
}

}  // namespace
}  // namespace velmora::testing
