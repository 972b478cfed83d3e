#include <gtest/gtest.h>

#include "equipment/EquipmentView.h"
#include "gamedb/InitUnit.h"

namespace velmora {
namespace {

class EquipmentViewTest : public ::testing::Test {
 protected:
  EquipmentViewTest() { BuildAllTables(db); }

  GameDatabase db;
  EquipmentView view{db};
};

TEST_F(EquipmentViewTest, TreeNodesLeadToItemsAndGroups) {
  ASSERT_TRUE(view.ChooseKind(7));
  EXPECT_FALSE(view.ChooseKind(7));
  ASSERT_EQ(view.Tree.size(), 9u);
  EXPECT_EQ(view.CraftList.size(), 9u);
  EXPECT_EQ(view.CraftSelected, 0);

  view.Upgrade.Upgrade = 3;
  EXPECT_EQ(view.ClickNode(0, 0), EquipmentView::NodeClick::kItem);
  EXPECT_EQ(view.ViewedItem, 61);  // "Armourgloves" under "-"
  EXPECT_EQ(view.Upgrade, UpgradeState{});
  EXPECT_EQ(view.ClickNode(7, 0), EquipmentView::NodeClick::kItem);
  EXPECT_EQ(view.ViewedItem, 89);  // "Shineguard Gauntlet (WA)"

  EXPECT_EQ(view.ClickNode(8, -1), EquipmentView::NodeClick::kGroup);
  EXPECT_EQ(view.ViewedItem, 0);
  EXPECT_EQ(view.ClickNode(9, -1), EquipmentView::NodeClick::kNothing);
  EXPECT_EQ(view.ClickNode(0, 4), EquipmentView::NodeClick::kNothing);
  EXPECT_EQ(view.History.HistoryPos, 0);  // the view records only when the card is drawn
}

TEST_F(EquipmentViewTest, HistoryRecordsTheExtendersOfTheView) {
  view.ChooseKind(3);
  ASSERT_EQ(view.ClickNode(0, -1), EquipmentView::NodeClick::kItem);  // "Blade"
  view.EnableItemControls(view.ViewedItem);
  EXPECT_TRUE(view.ForceEnabled[3]);   // Attack for one-handed weapons
  EXPECT_FALSE(view.ForceEnabled[4]);  // Attack for two-handed weapons
  view.AddToHistory();

  ASSERT_TRUE(view.ApplySlotExtender(3));
  EXPECT_FALSE(view.ExtendersEnabled);
  view.AddToHistory();
  ASSERT_TRUE(view.ChooseSlotCount(1));
  EXPECT_TRUE(view.ExtendersEnabled);
  view.AddToHistory();

  ASSERT_TRUE(view.Back());
  EXPECT_FALSE(view.ExtendersEnabled);
  EXPECT_EQ(view.Upgrade.SlotExtended[1], 1);
  view.ChooseKind(7);
  ASSERT_TRUE(view.Forward());
  EXPECT_TRUE(view.ExtendersEnabled);
  EXPECT_EQ(view.Upgrade.SlotCount, 1);
  EXPECT_EQ(view.CurrentKind, 3);  // restored, while the tree shows kind 7
  EXPECT_EQ(view.TreeKind, 7);
  EXPECT_FALSE(view.Forward());
}

TEST_F(EquipmentViewTest, CraftUsesTheSelectedBonus) {
  view.ChooseKind(1);
  ASSERT_EQ(view.ClickNode(0, -1), EquipmentView::NodeClick::kItem);  // "Great Sword"
  view.SelectCraft(2);
  ASSERT_TRUE(view.ApplyCraft(3));
  EXPECT_EQ(view.Upgrade.Craft, 6);  // the third bonus of two-handed swords
  EXPECT_EQ(view.Upgrade.Upgrade, 2);
  view.SelectCraft(-1);
  EXPECT_FALSE(view.ApplyCraft(1));
  EXPECT_EQ(view.Upgrade.Craft, 6);
  ASSERT_TRUE(view.RemoveCraft());
  EXPECT_EQ(view.Upgrade.Craft, 0);
}

TEST_F(EquipmentViewTest, UpgradeControlsNeedAViewedItem) {
  view.ChooseKind(1);
  const UpgradeState before = view.Upgrade;
  EXPECT_FALSE(view.ApplyCore(1));
  EXPECT_FALSE(view.ChooseSlotCount(2));
  EXPECT_FALSE(view.ApplySlotExtender(1));
  EXPECT_FALSE(view.ApplyCraft(1));
  EXPECT_FALSE(view.AddForceOption(4));
  EXPECT_EQ(view.Upgrade, before);
  EXPECT_TRUE(view.ExtendersEnabled);
  EXPECT_FALSE(view.HasItem(0));
}

}  // namespace
}  // namespace velmora
