/*
 * Carries out the equipment page's operations on the view's state and reports each one as a Change
 * telling the page what to redraw. The public operations are built from ClickNode, ChooseItem,
 * Restore and CardShown, and only CardShown with `record` set adds a history entry. The tree keeps
 * its own kind while history navigation moves CurrentKind. craftListings_ is read before and after
 * an operation to tell whether the craft list changed.
 */
#include "equipment/EquipmentView.h"

#include <utility>

#include "gamedb/GameDatabase.h"

namespace velmora {

EquipmentView::Change EquipmentView::ChooseKind(int kind) {
  // The tree's own kind decides: going back in the history may have changed CurrentKind.
  if (kind == treeKind_) return {};
  // The current kind and the craft list follow the tree's new kind. The selection restarts at the
  // first bonus, or at -1 for an empty list, and the counter marks the change.
  currentKind_ = static_cast<std::uint8_t>(kind);
  treeKind_ = currentKind_;
  tree_ = TreeRows(db_, kind);
  craftKind_ = currentKind_;
  craftList_ = CraftNames(db_, kind);
  craftSelected_ = craftList_.empty() ? -1 : 0;
  ++craftListings_;
  return {.Tree = true, .Crafts = true};
}

void EquipmentView::ShowCraftsOf(int kind) {
  // A new kind whose bonuses equal the listed ones is recorded as CraftKind. It keeps the
  // selection and leaves the counter alone, so no craft change is reported.
  if (kind == craftKind_) return;
  craftKind_ = static_cast<std::uint8_t>(kind);
  std::vector<std::string> names = CraftNames(db_, kind);
  if (names == craftList_) return;
  craftList_ = std::move(names);
  craftSelected_ = craftList_.empty() ? -1 : 0;
  ++craftListings_;
}

EquipmentView::NodeClick EquipmentView::ClickNode(int top, int child) {
  if (top < 0 || top >= static_cast<int>(tree_.size())) return NodeClick::kNothing;
  const TreeNode& node = tree_[top];
  // A top-level row with children is a set group: no item stays viewed, the upgrade state is kept,
  // and the crafts return to the tree's kind.
  if (child < 0 && !node.Children.empty()) {
    currentKind_ = treeKind_;
    viewedItem_ = 0;
    ShowCraftsOf(treeKind_);
    return NodeClick::kGroup;
  }
  std::uint16_t row = 0;
  // A weapon row stands for itself; any child index of a weapon row, or one past a group's items,
  // leaves row 0, and nothing happens.
  if (child < 0) {
    row = node.Row;
  } else if (child < static_cast<int>(node.Children.size())) {
    row = node.Children[child].Row;
  }
  if (row == 0) return NodeClick::kNothing;
  // What the tree shows belongs to its own kind, whatever the history restored.
  currentKind_ = treeKind_;
  viewedItem_ = row;
  // A node click shows the item as a new one, so its upgrades start cleared and the crafts switch
  // to the item's own kind.
  upgrade_ = {};
  ShowCraftsOf(db_.Equipment[row].Kind);
  return NodeClick::kItem;
}

EquipmentView::Change EquipmentView::TreeClick(int top, int child) {
  // The counter is read first so that the result can tell whether the click's steps relisted the
  // crafts.
  const unsigned listings = craftListings_;
  Change change;
  switch (ClickNode(top, child)) {
    case NodeClick::kItem:
      change = ShowItem(viewedItem_);
      break;
    case NodeClick::kGroup:
      // A group reports its index for the overview; no card is drawn and nothing is recorded.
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
  // Only kinds 1 to 9 have a tree. ChooseKind does nothing when the tree already shows the kind,
  // so the tree NodeOf searches stays in place.
  if (kind < 1 || kind > 9) return NodeClick::kNothing;
  ChooseKind(kind);
  const std::optional<NodePlace> place = NodeOf(item);
  return place ? ClickNode(place->Top, place->Child) : NodeClick::kNothing;
}

EquipmentView::Change EquipmentView::ShowFoundItem(std::uint16_t item) {
  const std::uint8_t treeKind = treeKind_;
  const unsigned listings = craftListings_;
  Change change;
  if (ChooseItem(item) == NodeClick::kItem) {
    change = ShowItem(viewedItem_);
    change.SelectNode = true;
    change.ScrollToNode = true;
  }
  // Tree and Crafts are reported even when no node was clicked, because ChooseItem may already
  // have switched the kind.
  change.Tree = treeKind_ != treeKind;
  change.Crafts = craftListings_ != listings;
  return change;
}

EquipmentView::Change EquipmentView::ShowItem(std::uint16_t item) {
  if (!HasItem(item)) return {};
  viewedItem_ = item;
  EnableItemControls(item);
  return CardShown(true);
}

EquipmentView::Change EquipmentView::ShowUpgradedItem(std::uint16_t item,
                                                      const UpgradeState& state) {
  if (!HasItem(item)) return {};
  const std::uint8_t treeKind = treeKind_;
  const unsigned listings = craftListings_;
  // As a history entry of that item would show it: an extended slot has used the extenders.
  bool extended = false;
  // Any slot from 1 to kMaxSlots with a nonzero extension counts; entry 0 is not checked.
  for (int k = 1; k <= kMaxSlots; ++k) extended = extended || state.SlotExtended[k] != 0;
  Change change;
  if (ChooseItem(item) == NodeClick::kItem) {
    // The tree as a search result leaves it, its node chosen; then the item's own upgrades.
    upgrade_ = state;
    EnableItemControls(item);
    // This overrides the true that EnableItemControls has just set, so it must come after that
    // call.
    extendersEnabled_ = !extended;
    change = CardShown(true);
    change.ScrollToNode = true;
  } else {
    // A row that no tree lists is still shown.
    Restore(HistoryEntry{db_.Equipment[item].Kind, item, !extended, state});
    change = CardShown(true);
  }
  // Asked for in both branches; ViewedNode finds no node while the tree shows another kind.
  change.SelectNode = true;
  change.Tree = treeKind_ != treeKind;
  change.Crafts = craftListings_ != listings;
  return change;
}

EquipmentView::Change EquipmentView::CardShown(bool record) {
  Change change{.Card = true};
  // With no item viewed, the card is the black one, and neither the comparison nor the history
  // moves.
  if (!HasItem(viewedItem_)) return change;
  ItemShown(viewedItem_);
  change.CompareWindow = compare_.has_value();
  if (record) {
    AddToHistory();
    change.History = true;
  }
  return change;
}

std::optional<EquipmentView::NodePlace> EquipmentView::ViewedNode() const {
  // After going back in the history, the viewed item can be of another kind than the tree, which
  // then has no node for it.
  if (!HasItem(viewedItem_) || db_.Equipment[viewedItem_].Kind != treeKind_) return std::nullopt;
  return NodeOf(viewedItem_);
}

std::optional<EquipmentView::NodePlace> EquipmentView::NodeOf(std::uint16_t item) const {
  // Row 0 is ruled out because group nodes carry Row 0 and would match it.
  if (item == 0) return std::nullopt;
  for (int top = 0; top < static_cast<int>(tree_.size()); ++top) {
    const TreeNode& node = tree_[top];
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
  extendersEnabled_ = true;
  SetForceButtons(item);
}

void EquipmentView::SetForceButtons(std::uint16_t item) {
  const int part = db_.Equipment[item].Part;
  // Each button's state comes from OptionAvailable for the item's part; entry 0 stays false.
  for (int b = 1; b <= kForceButtons; ++b) forceEnabled_[b] = OptionAvailable(db_, b, part);
}

bool EquipmentView::CoreEnabled(int core) const {
  // UpgradesEnabled is checked first, so the equipment table is indexed only for a viewed item;
  // the other checks below keep the same order.
  return UpgradesEnabled() && CoreSuits(core, db_.Equipment[viewedItem_].Grade);
}

bool EquipmentView::ExtenderEnabled(int extender) const {
  return UpgradesEnabled() && extendersEnabled_ &&
         ExtenderSuits(extender, db_.Equipment[viewedItem_].Grade);
}

bool EquipmentView::ForceButtonEnabled(int button) const {
  return UpgradesEnabled() && button >= 1 && button <= kForceButtons && forceEnabled_[button];
}

bool EquipmentView::ApplyCore(int core) {
  if (viewedItem_ == 0) return false;
  return velmora::ApplyCore(upgrade_, db_.Equipment[viewedItem_].Grade, core);
}

bool EquipmentView::ChooseSlotCount(int count) {
  if (viewedItem_ == 0) return false;
  // A slot count always counts as a change, even when it equals the present one.
  SetSlotCount(upgrade_, count);
  // Enabled before the history entry, so that it records the extenders as they now are.
  extendersEnabled_ = true;
  return true;
}

bool EquipmentView::ApplySlotExtender(int extender) {
  if (viewedItem_ == 0) return false;
  if (!velmora::ApplySlotExtender(upgrade_, db_.Equipment[viewedItem_].Grade, extender))
    return false;
  // Using one extender disables all three until a new item or a slot count enables them again; a
  // refused extender leaves them as they were.
  extendersEnabled_ = false;
  return true;
}

bool EquipmentView::CraftEnabled() const {
  return UpgradesEnabled() && craftKind_ == db_.Equipment[viewedItem_].Kind;
}

bool EquipmentView::ApplyCraft(int craftLevel) {
  if (!CraftEnabled()) return false;
  return velmora::ApplyCraft(db_, upgrade_, db_.Equipment[viewedItem_].Kind, craftLevel,
                             craftSelected_, random_);
}

bool EquipmentView::RemoveCraft() {
  velmora::RemoveCraft(upgrade_);
  // Always reported as a change, so the card is redrawn and recorded even when no craft was
  // applied.
  return true;
}

bool EquipmentView::AddForceOption(int button) {
  return velmora::AddForceOption(db_, upgrade_, db_.Equipment[viewedItem_].Part, button);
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
  if (compare_) {
    compare_.reset();
    return {.CompareWindow = true, .Pin = true};
  }
  if (!HasItem(viewedItem_)) return {};
  const CardItem viewed{viewedItem_, upgrade_};
  // Pinned and Shown start as the same item; ItemShown replaces Shown as other items are shown.
  compare_ = Comparison{viewed, viewed};
  return {.CompareWindow = true, .Pin = true};
}

EquipmentView::Change EquipmentView::Unpin() {
  if (!compare_) return {};
  compare_.reset();
  return {.Pin = true};
}

void EquipmentView::ItemShown(std::uint16_t item) {
  // Shown takes the present upgrade state, so upgrade_ must be set before the card is shown.
  if (compare_ && HasItem(item)) compare_->Shown = CardItem{item, upgrade_};
}

EquipmentView::Change EquipmentView::CharacterChanged() const {
  return {.Card = HasItem(viewedItem_), .CompareWindow = compare_.has_value()};
}

void EquipmentView::AddToHistory() {
  // The entry stores CurrentKind rather than the tree's kind, so Restore can bring back an item of
  // another kind without rebuilding the tree.
  history_.AddToHistory({currentKind_, viewedItem_, extendersEnabled_, upgrade_});
}

EquipmentView::Change EquipmentView::Back() { return ShowRestored(history_.Back()); }

EquipmentView::Change EquipmentView::Forward() { return ShowRestored(history_.Forward()); }

EquipmentView::Change EquipmentView::ShowRestored(const HistoryEntry* entry) {
  // A null entry means the history is at that end.
  if (!entry) return {};
  const unsigned listings = craftListings_;
  Restore(*entry);
  // The card is not recorded, so moving through the history adds no entries.
  Change change = CardShown(false);
  change.Crafts = craftListings_ != listings;
  change.History = true;
  change.SelectNode = true;
  return change;
}

void EquipmentView::Restore(const HistoryEntry& entry) {
  // The tree and its kind stay as they are; only the item, its state and the kind it was recorded
  // with come back.
  currentKind_ = entry.Kind;
  viewedItem_ = entry.Item;
  upgrade_ = entry.State;
  extendersEnabled_ = entry.ExtendersEnabled;
  // The restored item is the one shown: its craft bonuses and its options are offered.
  if (!HasItem(viewedItem_)) return;
  ShowCraftsOf(db_.Equipment[viewedItem_].Kind);
  SetForceButtons(viewedItem_);
}

}  // namespace velmora
