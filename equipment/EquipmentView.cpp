#include "equipment/EquipmentView.h"

#include <utility>

#include "gamedb/GameDatabase.h"

namespace velmora {

bool EquipmentView::ChooseKind(int kind) {
  // The tree's own kind decides: going back in the history may have changed CurrentKind.
  if (kind == TreeKind) return false;
  CurrentKind = static_cast<std::uint8_t>(kind);
  TreeKind = CurrentKind;
  Tree = TreeRows(db_, kind);
  CraftKind = CurrentKind;
  CraftList = CraftNames(db_, kind);
  CraftSelected = CraftList.empty() ? -1 : 0;
  return true;
}

void EquipmentView::ShowCraftsOf(int kind) {
  if (kind == CraftKind) return;
  CraftKind = static_cast<std::uint8_t>(kind);
  std::vector<std::string> names = CraftNames(db_, kind);
  if (names == CraftList) return;
  CraftList = std::move(names);
  CraftSelected = CraftList.empty() ? -1 : 0;
}

EquipmentView::NodeClick EquipmentView::ClickNode(int top, int child) {
  if (top < 0 || top >= static_cast<int>(Tree.size())) return NodeClick::kNothing;
  const TreeNode& node = Tree[top];
  if (child < 0 && !node.Children.empty()) {
    CurrentKind = TreeKind;
    ViewedItem = 0;
    ShowCraftsOf(TreeKind);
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
  ShowCraftsOf(db_.Equipment[row].Kind);
  return NodeClick::kItem;
}

EquipmentView::NodeClick EquipmentView::ChooseItem(std::uint16_t item) {
  if (!HasItem(item)) return NodeClick::kNothing;
  const int kind = db_.Equipment[item].Kind;
  if (kind < 1 || kind > 9) return NodeClick::kNothing;
  ChooseKind(kind);
  const std::optional<NodePlace> place = NodeOf(item);
  return place ? ClickNode(place->Top, place->Child) : NodeClick::kNothing;
}

bool EquipmentView::ShowUpgradedItem(std::uint16_t item, const UpgradeState& state) {
  if (!HasItem(item)) return false;
  // As a history entry of that item would show it: an extended slot has used the extenders.
  bool extended = false;
  for (int k = 1; k <= kMaxSlots; ++k) extended = extended || state.SlotExtended[k] != 0;
  Restore(HistoryEntry{db_.Equipment[item].Kind, item, !extended, state});
  return true;
}

std::optional<EquipmentView::NodePlace> EquipmentView::ViewedNode() const {
  if (!HasItem(ViewedItem) || db_.Equipment[ViewedItem].Kind != TreeKind) return std::nullopt;
  return NodeOf(ViewedItem);
}

std::optional<EquipmentView::NodePlace> EquipmentView::NodeOf(std::uint16_t item) const {
  if (item == 0) return std::nullopt;
  // The node found the way a click finds its item, so the two never disagree.
  for (int top = 0; top < static_cast<int>(Tree.size()); ++top) {
    const TreeNode& node = Tree[top];
    if (node.Children.empty()) {
      if (FindItem(db_, ItemNameFromNode(node.Text, nullptr)) == item) return NodePlace{top, -1};
      continue;
    }
    for (int child = 0; child < static_cast<int>(node.Children.size()); ++child)
      if (FindItem(db_, ItemNameFromNode(node.Children[child], &node.Text)) == item)
        return NodePlace{top, child};
  }
  return std::nullopt;
}

bool EquipmentView::HasItem(std::uint16_t item) const {
  return item != 0 && db_.Equipment.Has(item);
}

void EquipmentView::EnableItemControls(std::uint16_t item) {
  ExtendersEnabled = true;
  SetForceButtons(item);
}

void EquipmentView::SetForceButtons(std::uint16_t item) {
  const int part = db_.Equipment[item].Part;
  for (int b = 1; b <= kForceButtons; ++b) ForceEnabled[b] = OptionAvailable(db_, b, part);
}

bool EquipmentView::CoreEnabled(int core) const {
  return UpgradesEnabled() && CoreSuits(core, db_.Equipment[ViewedItem].Grade);
}

bool EquipmentView::ExtenderEnabled(int extender) const {
  return UpgradesEnabled() && ExtendersEnabled &&
         ExtenderSuits(extender, db_.Equipment[ViewedItem].Grade);
}

bool EquipmentView::ForceButtonEnabled(int button) const {
  return UpgradesEnabled() && button >= 1 && button <= kForceButtons && ForceEnabled[button];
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

bool EquipmentView::CraftEnabled() const {
  return UpgradesEnabled() && CraftKind == db_.Equipment[ViewedItem].Kind;
}

bool EquipmentView::ApplyCraft(int craftLevel) {
  if (!CraftEnabled()) return false;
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

bool EquipmentView::TogglePin() {
  if (Compare) {
    Compare.reset();
    return true;
  }
  if (!HasItem(ViewedItem)) return false;
  const CardItem viewed{ViewedItem, Upgrade};
  Compare = Comparison{viewed, viewed};
  return true;
}

void EquipmentView::ItemShown(std::uint16_t item) {
  if (Compare && HasItem(item)) Compare->Shown = CardItem{item, Upgrade};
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
  // The restored item is the one shown: its craft bonuses and its options are offered.
  if (!HasItem(ViewedItem)) return;
  ShowCraftsOf(db_.Equipment[ViewedItem].Kind);
  SetForceButtons(ViewedItem);
}

}  // namespace velmora
