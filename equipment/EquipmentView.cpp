#include "equipment/EquipmentView.h"

#include "gamedb/InitUnit.h"

namespace velmora {

bool EquipmentView::ChooseKind(int kind) {
  // The tree's own kind decides: going back in the history may have changed CurrentKind.
  if (kind == TreeKind) return false;
  CurrentKind = static_cast<std::uint8_t>(kind);
  TreeKind = CurrentKind;
  Tree = TreeRows(db_, kind);
  CraftList = CraftNames(db_, kind);
  CraftSelected = CraftList.empty() ? -1 : 0;
  return true;
}

EquipmentView::NodeClick EquipmentView::ClickNode(int top, int child) {
  if (top < 0 || top >= static_cast<int>(Tree.size())) return NodeClick::kNothing;
  const TreeNode& node = Tree[top];
  if (child < 0 && !node.Children.empty()) {
    CurrentKind = TreeKind;
    ViewedItem = 0;
    return NodeClick::kGroup;
  }
  std::uint16_t row = 0;
  if (child < 0) {
    row = FindItem(db_, ItemNameFromNode(node.Text, nullptr));
  } else if (child < static_cast<int>(node.Children.size())) {
    row = FindItem(db_, ItemNameFromNode(node.Children[child], &node.Text));
  }
  if (row == 0) return NodeClick::kNothing;
  // What the tree shows belongs to its own kind, whatever the history restored.
  CurrentKind = TreeKind;
  ViewedItem = row;
  Upgrade = {};
  return NodeClick::kItem;
}

bool EquipmentView::HasItem(std::uint16_t item) const {
  return item != 0 && db_.Equipment.Has(item);
}

void EquipmentView::EnableItemControls(std::uint16_t item) {
  ExtendersEnabled = true;
  const int part = db_.Equipment[item].Part;
  for (int b = 1; b <= kForceButtons; ++b) ForceEnabled[b] = OptionAvailable(db_, b, part);
}

bool EquipmentView::ApplyCore(int core) {
  if (ViewedItem == 0) return false;
  return velmora::ApplyCore(Upgrade, db_.Equipment[ViewedItem].Grade, core);
}

bool EquipmentView::ChooseSlotCount(int count) {
  if (ViewedItem == 0) return false;
  SetSlotCount(Upgrade, count);
  // Enabled before the redraw, so the history entry records the extenders as they now are.
  ExtendersEnabled = true;
  return true;
}

bool EquipmentView::ApplySlotExtender(int extender) {
  if (ViewedItem == 0) return false;
  if (!velmora::ApplySlotExtender(Upgrade, db_.Equipment[ViewedItem].Grade, extender)) return false;
  ExtendersEnabled = false;
  return true;
}

bool EquipmentView::ApplyCraft(int craftLevel) {
  return velmora::ApplyCraft(db_, Upgrade, db_.Equipment[ViewedItem].Kind, craftLevel,
                             CraftSelected, Random);
}

bool EquipmentView::RemoveCraft() {
  velmora::RemoveCraft(Upgrade);
  return true;
}

bool EquipmentView::AddForceOption(int button) {
  return velmora::AddForceOption(db_, Upgrade, db_.Equipment[ViewedItem].Part, button);
}

void EquipmentView::AddToHistory() {
  History.AddToHistory({CurrentKind, ViewedItem, ExtendersEnabled, Upgrade});
}

bool EquipmentView::Back() {
  const HistoryEntry* entry = History.Back();
  if (entry) Restore(*entry);
  return entry != nullptr;
}

bool EquipmentView::Forward() {
  const HistoryEntry* entry = History.Forward();
  if (entry) Restore(*entry);
  return entry != nullptr;
}

void EquipmentView::Restore(const HistoryEntry& entry) {
  CurrentKind = entry.Kind;
  ViewedItem = entry.Item;
  Upgrade = entry.State;
  ExtendersEnabled = entry.ExtendersEnabled;
}

}  // namespace velmora
