#include "equipment/EquipmentView.h"

#include <utility>

#include "gamedb/GameDatabase.h"

namespace velmora {

EquipmentView::Change EquipmentView::ChooseKind(int kind) {
  // The tree's own kind decides: going back in the history may have changed CurrentKind.
  if (kind == TreeKind) return {};
  CurrentKind = static_cast<std::uint8_t>(kind);
  TreeKind = CurrentKind;
  Tree = TreeRows(db_, kind);
  CraftKind = CurrentKind;
  CraftList = CraftNames(db_, kind);
  CraftSelected = CraftList.empty() ? -1 : 0;
  ++craftListings_;
  return {.Tree = true, .Crafts = true};
}

void EquipmentView::ShowCraftsOf(int kind) {
  if (kind == CraftKind) return;
  CraftKind = static_cast<std::uint8_t>(kind);
  std::vector<std::string> names = CraftNames(db_, kind);
  if (names == CraftList) return;
  CraftList = std::move(names);
  CraftSelected = CraftList.empty() ? -1 : 0;
  ++craftListings_;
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
    row = node.Row;
  } else if (child < static_cast<int>(node.Children.size())) {
    row = node.Children[child].Row;
  }
  if (row == 0) return NodeClick::kNothing;
  // What the tree shows belongs to its own kind, whatever the history restored.
  CurrentKind = TreeKind;
  ViewedItem = row;
  Upgrade = {};
  ShowCraftsOf(db_.Equipment[row].Kind);
  return NodeClick::kItem;
}

EquipmentView::Change EquipmentView::TreeClick(int top, int child) {
  const unsigned listings = craftListings_;
  Change change;
  switch (ClickNode(top, child)) {
    case NodeClick::kItem:
      change = ShowItem(ViewedItem);
      break;
    case NodeClick::kGroup:
      change.Overview = top;
      break;
    case NodeClick::kNothing:
      return {};
  }
  change.Crafts = craftListings_ != listings;
  return change;
}

EquipmentView::NodeClick EquipmentView::ChooseItem(std::uint16_t item) {
  if (!HasItem(item)) return NodeClick::kNothing;
  const int kind = db_.Equipment[item].Kind;
  if (kind < 1 || kind > 9) return NodeClick::kNothing;
  ChooseKind(kind);
  const std::optional<NodePlace> place = NodeOf(item);
  return place ? ClickNode(place->Top, place->Child) : NodeClick::kNothing;
}

EquipmentView::Change EquipmentView::ShowFoundItem(std::uint16_t item) {
  const std::uint8_t treeKind = TreeKind;
  const unsigned listings = craftListings_;
  Change change;
  if (ChooseItem(item) == NodeClick::kItem) {
    change = ShowItem(ViewedItem);
    change.SelectNode = true;
    change.ScrollToNode = true;
  }
  change.Tree = TreeKind != treeKind;
  change.Crafts = craftListings_ != listings;
  return change;
}

EquipmentView::Change EquipmentView::ShowItem(std::uint16_t item) {
  if (!HasItem(item)) return {};
  ViewedItem = item;
  EnableItemControls(item);
  return CardShown(true);
}

EquipmentView::Change EquipmentView::ShowUpgradedItem(std::uint16_t item,
                                                      const UpgradeState& state) {
  if (!HasItem(item)) return {};
  const unsigned listings = craftListings_;
  // As a history entry of that item would show it: an extended slot has used the extenders.
  bool extended = false;
  for (int k = 1; k <= kMaxSlots; ++k) extended = extended || state.SlotExtended[k] != 0;
  Restore(HistoryEntry{db_.Equipment[item].Kind, item, !extended, state});
  Change change = CardShown(true);
  change.Crafts = craftListings_ != listings;
  change.SelectNode = true;
  return change;
}

EquipmentView::Change EquipmentView::CardShown(bool record) {
  Change change{.Card = true};
  if (!HasItem(ViewedItem)) return change;
  ItemShown(ViewedItem);
  change.CompareWindow = Compare.has_value();
  if (record) {
    AddToHistory();
    change.History = true;
  }
  return change;
}

std::optional<EquipmentView::NodePlace> EquipmentView::ViewedNode() const {
  if (!HasItem(ViewedItem) || db_.Equipment[ViewedItem].Kind != TreeKind) return std::nullopt;
  return NodeOf(ViewedItem);
}

std::optional<EquipmentView::NodePlace> EquipmentView::NodeOf(std::uint16_t item) const {
  if (item == 0) return std::nullopt;
  for (int top = 0; top < static_cast<int>(Tree.size()); ++top) {
    const TreeNode& node = Tree[top];
    if (node.Row == item) return NodePlace{top, -1};
    for (int child = 0; child < static_cast<int>(node.Children.size()); ++child)
      if (node.Children[child].Row == item) return NodePlace{top, child};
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
  // Enabled before the history entry, so that it records the extenders as they now are.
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

EquipmentView::Change EquipmentView::CoreClick(int core) { return Upgraded(ApplyCore(core)); }

EquipmentView::Change EquipmentView::SlotClick(int count) {
  return Upgraded(ChooseSlotCount(count));
}

EquipmentView::Change EquipmentView::SlotExtClick(int extender) {
  return Upgraded(ApplySlotExtender(extender));
}

EquipmentView::Change EquipmentView::CraftClick(int craftLevel) {
  return Upgraded(ApplyCraft(craftLevel));
}

EquipmentView::Change EquipmentView::RemoveCraftClick() { return Upgraded(RemoveCraft()); }

EquipmentView::Change EquipmentView::ForceButtonClick(int button) {
  return Upgraded(AddForceOption(button));
}

EquipmentView::Change EquipmentView::TogglePin() {
  if (Compare) {
    Compare.reset();
    return {.CompareWindow = true, .Pin = true};
  }
  if (!HasItem(ViewedItem)) return {};
  const CardItem viewed{ViewedItem, Upgrade};
  Compare = Comparison{viewed, viewed};
  return {.CompareWindow = true, .Pin = true};
}

EquipmentView::Change EquipmentView::Unpin() {
  if (!Compare) return {};
  Compare.reset();
  return {.Pin = true};
}

void EquipmentView::ItemShown(std::uint16_t item) {
  if (Compare && HasItem(item)) Compare->Shown = CardItem{item, Upgrade};
}

EquipmentView::Change EquipmentView::CharacterChanged() const {
  return {.Card = HasItem(ViewedItem), .CompareWindow = Compare.has_value()};
}

void EquipmentView::AddToHistory() {
  History.AddToHistory({CurrentKind, ViewedItem, ExtendersEnabled, Upgrade});
}

EquipmentView::Change EquipmentView::Back() { return ShowRestored(History.Back()); }

EquipmentView::Change EquipmentView::Forward() { return ShowRestored(History.Forward()); }

EquipmentView::Change EquipmentView::ShowRestored(const HistoryEntry* entry) {
  if (!entry) return {};
  const unsigned listings = craftListings_;
  Restore(*entry);
  Change change = CardShown(false);
  change.Crafts = craftListings_ != listings;
  change.History = true;
  change.SelectNode = true;
  return change;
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
