#include <QTest>

#include "UiFixture.h"
#include "character/CharacterPage.h"
#include "equipment/EquipmentPage.h"
#include "monsters/MonsterPage.h"

namespace velmora::testing {
namespace {

using PageWiring = UiTest;

// The main window connects the character page to the item card: a change of the current
// character redraws the card shown, with no history entry.
TEST_F(PageWiring, ACharacterChangeRedrawsTheItemCard) {
  StartProgram();
  CharacterPage& characters = *frmMain->PageOf<CharacterPage>();
  EquipmentPage& equipment = *frmMain->PageOf<EquipmentPage>();
  characters.edCharLevel->setValue(20);
  QTest::mouseClick(characters.btnCharReset, Qt::LeftButton);
  characters.edCharSTR->setValue(73);

  equipment.FillTree(1);
  equipment.tree->setCurrentItem(equipment.tree->topLevelItem(1));  // "Iron Great Sword"
  equipment.treeClick();
  ASSERT_EQ(equipment.View().ViewedItem(), 2);
  const QImage unmet = equipment.pbE->Canvas().copy();

  characters.edCharSTR->setValue(74);  // the Warrior's STR requirement met
  EXPECT_NE(equipment.pbE->Canvas(), unmet);
  characters.edCharSTR->setValue(73);
  EXPECT_EQ(equipment.pbE->Canvas(), unmet);
  EXPECT_EQ(equipment.View().History().HistoryPos, 1);
}

// And to the monster panel: the level colour of the monster shown follows the character.
TEST_F(PageWiring, ACharacterChangeRecoloursTheMonsterPanel) {
  StartProgram();
  CharacterPage& characters = *frmMain->PageOf<CharacterPage>();
  MonsterPage& monsters = *frmMain->PageOf<MonsterPage>();
  characters.edCharLevel->setValue(1);
  monsters.SelectMobMap(1);
  monsters.listMob->setCurrentItem(monsters.listMob->topLevelItem(0));
  ASSERT_EQ(monsters.View().PanelMonster(), monsters.View().Rows().front());
  const QImage low = monsters.pbMob->Canvas().copy();

  characters.edCharLevel->setValue(100);
  EXPECT_NE(monsters.pbMob->Canvas(), low);
  characters.edCharLevel->setValue(1);
  EXPECT_EQ(monsters.pbMob->Canvas(), low);
}

}  // namespace
}  // namespace velmora::testing
