#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "equipment/CraftRandom.h"
#include "equipment/EquipmentTree.h"
#include "equipment/ItemCompare.h"
#include "equipment/UpgradeRules.h"
#include "equipment/UpgradeState.h"
#include "equipment/ViewHistory.h"

namespace velmora {

struct GameDatabase;

// The whole state of the equipment page and the operations its handlers perform. The page
// renders this state; nothing of it lives in the widgets.
class EquipmentView {
 public:
  // `random` is the craft generator's starting point; a test hands in one it has advanced.
  explicit EquipmentView(const GameDatabase& db, CraftRandom random = {})
      : db_(db), random_(random) {}

  // A node of the tree: the index of its top-level row and the index under it, -1 for the
  // top-level row itself.
  struct NodePlace {
    int Top = 0;
    int Child = -1;
    friend bool operator==(const NodePlace&, const NodePlace&) = default;
  };

  // The item pinned for comparison and the last item shown since; none while not comparing.
  struct Comparison {
    CardItem Pinned;
    CardItem Shown;
  };

  // The kind whose items the tree shows; going back in the history does not change it.
  std::uint8_t TreeKind() const { return treeKind_; }
  std::uint8_t CurrentKind() const { return currentKind_; }
  std::uint16_t ViewedItem() const { return viewedItem_; }
  const UpgradeState& Upgrade() const { return upgrade_; }
  // The rows of the tree, of TreeKind.
  const std::vector<TreeNode>& Tree() const { return tree_; }
  // The kind whose craft bonuses CraftList holds: the viewed item's kind, or the tree's while
  // no item is viewed, so that a craft applies the bonus the list shows.
  std::uint8_t CraftKind() const { return craftKind_; }
  const std::vector<std::string>& CraftList() const { return craftList_; }
  // Index into CraftList, -1 when nothing is selected.
  int CraftSelected() const { return craftSelected_; }
  // The three slot extenders share one enabled state; they start enabled.
  bool ExtendersEnabled() const { return extendersEnabled_; }
  // Force-upgrade buttons 1 to 27 by number; entry 0 is unused.
  const std::array<bool, kForceButtons + 1>& ForceEnabled() const { return forceEnabled_; }
  const ViewHistory& History() const { return history_; }
  const CraftRandom& Random() const { return random_; }
  const std::optional<Comparison>& Compare() const { return compare_; }

  // What one operation changed, for the page to show. Each user action is one operation;
  // an answer that names nothing converts to false.
  struct Change {
    bool Tree = false;    // the tree lists another kind
    bool Crafts = false;  // the craft list or its selection
    // The card is drawn again: the viewed item's, or a black one when none is viewed.
    bool Card = false;
    // A set group's overview replaces the card: the group's index in Tree.
    std::optional<int> Overview = std::nullopt;
    // The comparison window follows the pin and the shown item: drawn while pinned, hidden
    // otherwise.
    bool CompareWindow = false;
    bool Pin = false;      // an item pinned or the pin dropped
    bool History = false;  // an entry recorded, or the position moved
    // The tree's current node follows the viewed item; ScrollToNode also brings it into sight.
    bool SelectNode = false;
    bool ScrollToNode = false;

    explicit operator bool() const {
      return Tree || Crafts || Card || Overview || CompareWindow || Pin || History || SelectNode ||
             ScrollToNode;
    }
    friend bool operator==(const Change&, const Change&) = default;
  };

  // A kind button: the tree shows the kind's items and the craft list its bonuses. Nothing
  // changes when the tree shows that kind already.
  Change ChooseKind(int kind);
  // A click on the tree's node `top`, `child` (-1 for the top-level row itself): an item is
  // shown as a new one with a cleared upgrade state and recorded; a group shows its set's
  // overview, with no item viewed and nothing recorded.
  Change TreeClick(int top, int child);
  // A search result chosen: the tree shows the item's kind, as its kind button would, and the
  // item is shown as a click on its node shows it, the node selected and scrolled to.
  Change ShowFoundItem(std::uint16_t item);
  // Shows an item as a new one with the present upgrade state: the extenders and the options
  // that suit it are offered, and a history entry records it. Nothing changes for a row without
  // a card.
  Change ShowItem(std::uint16_t item);
  // The choice in the craft list; the list shows it already, so nothing is to be redrawn.
  void SelectCraft(int index) { craftSelected_ = index; }

  // Shows an item with an upgrade state made elsewhere (a share code, the loadout, the last
  // session), as a new item and recorded: the tree shows the item's kind with its node selected
  // and scrolled to, as a chosen search result does; its craft bonuses and options are offered,
  // and a state that used a slot extender leaves the extenders disabled, as using one does.
  // Nothing changes for a row without a card.
  Change ShowUpgradedItem(std::uint16_t item, const UpgradeState& state);

  // The upgrade controls: the card shows the new state and a history entry records it.
  // Nothing changes when the control does not act on the viewed item.
  Change CoreClick(int core);         // 0..4
  Change SlotClick(int count);        // 0..2
  Change SlotExtClick(int extender);  // 1..3
  Change CraftClick(int craftLevel);  // 1..4, the selected craft bonus
  Change RemoveCraftClick();
  Change ForceButtonClick(int button);  // 1..27

  // Pins the viewed item with its upgrades, or drops the pin; nothing when there is nothing to
  // pin.
  Change TogglePin();
  // The comparison window was closed: the pin goes. The window has hidden itself.
  Change Unpin();
  // A pin can be dropped at any time, but only a viewed item can be pinned.
  bool PinEnabled() const { return compare_.has_value() || HasItem(viewedItem_); }

  // The history buttons: the entry before or after the one shown is restored, its node
  // selected. Nothing changes at either end.
  Change Back();
  Change Forward();

  // The current character changed: what reads it is drawn again, with no history entry. A set
  // overview and the black card do not read it.
  Change CharacterChanged() const;

  // The node that stands for the viewed item, when the tree shows the item's kind.
  std::optional<NodePlace> ViewedNode() const;
  // The node that stands for an item of the tree's kind.
  std::optional<NodePlace> NodeOf(std::uint16_t item) const;

  // Whether `item` has a card to draw.
  bool HasItem(std::uint16_t item) const;

  // Whether a control can act on the viewed item; with none viewed (a set overview) none can.
  bool UpgradesEnabled() const { return HasItem(viewedItem_); }  // slot counts and crafts
  // A craft level button acts only while the bonus list is the viewed item's kind's: a kind
  // button lists another kind's bonuses without changing the item.
  bool CraftEnabled() const;
  bool CoreEnabled(int core) const;           // 0..4
  bool ExtenderEnabled(int extender) const;   // 1..3
  bool ForceButtonEnabled(int button) const;  // 1..27

 private:
  // What a click on a node of the tree shows.
  enum class NodeClick { kNothing, kItem, kGroup };

  // The steps the operations above are made of; none but AddToHistory records an entry.

  // A click on a node, as TreeClick makes it: an item becomes the viewed item with a cleared
  // upgrade state; a group leaves no item viewed.
  NodeClick ClickNode(int top, int child);
  // The item's kind in the tree, and a click on the item's node. kNothing for a row that no
  // tree lists.
  NodeClick ChooseItem(std::uint16_t item);
  // A newly shown item enables the extenders and the force-upgrade buttons that suit its part.
  void EnableItemControls(std::uint16_t item);
  // The upgrade controls' rules; each returns whether the card is to be redrawn.
  bool ApplyCore(int core);              // 0..4
  bool ChooseSlotCount(int count);       // 0..2
  bool ApplySlotExtender(int extender);  // 1..3
  bool ApplyCraft(int craftLevel);       // 1..4, the selected craft bonus
  bool RemoveCraft();
  bool AddForceOption(int button);  // 1..27
  // The card shows an item with the present upgrades: the comparison follows it.
  void ItemShown(std::uint16_t item);
  // Records the present view.
  void AddToHistory();

  void Restore(const HistoryEntry& entry);
  // An entry restored from the history: its item on the card, its node selected.
  Change ShowRestored(const HistoryEntry* entry);
  // The viewed item drawn again with its upgrades (a black card when none is viewed): the
  // comparison follows it and, when `record`, a history entry records it.
  Change CardShown(bool record);
  // What an upgrade control did: the card follows a change of the state.
  Change Upgraded(bool changed) { return changed ? CardShown(true) : Change{}; }
  // Lists the craft bonuses of a kind; the same entries keep the choice.
  void ShowCraftsOf(int kind);
  void SetForceButtons(std::uint16_t item);

  const GameDatabase& db_;
  std::uint8_t treeKind_ = 0;
  std::uint8_t currentKind_ = 0;
  std::uint16_t viewedItem_ = 0;
  UpgradeState upgrade_;
  std::vector<TreeNode> tree_;
  std::uint8_t craftKind_ = 0;
  std::vector<std::string> craftList_;
  int craftSelected_ = -1;
  bool extendersEnabled_ = true;
  std::array<bool, kForceButtons + 1> forceEnabled_{};
  ViewHistory history_;
  CraftRandom random_;
  std::optional<Comparison> compare_;
  // Counts the changes of the craft list and its selection made by the view, so that an
  // operation can tell whether its steps changed them.
  unsigned craftListings_ = 0;
};

}  // namespace velmora
