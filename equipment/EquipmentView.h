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
  explicit EquipmentView(const GameDatabase& db) : db_(db) {}

  // What a click on a node of the tree shows.
  enum class NodeClick { kNothing, kItem, kGroup };
  // A node of the tree: the index of its top-level row and the index under it, -1 for the
  // top-level row itself.
  struct NodePlace {
    int Top = 0;
    int Child = -1;
    friend bool operator==(const NodePlace&, const NodePlace&) = default;
  };

  // The kind whose items the tree shows; going back in the history does not change it.
  std::uint8_t TreeKind = 0;
  std::uint8_t CurrentKind = 0;
  std::uint16_t ViewedItem = 0;
  UpgradeState Upgrade;
  // The rows of the tree, of TreeKind.
  std::vector<TreeNode> Tree;
  // The craft bonuses of CraftKind: the viewed item's kind, or the tree's while no item is
  // viewed, so that a craft applies the bonus the list shows.
  std::uint8_t CraftKind = 0;
  std::vector<std::string> CraftList;
  // Index into CraftList, -1 when nothing is selected.
  int CraftSelected = -1;
  // The three slot extenders share one enabled state; they start enabled.
  bool ExtendersEnabled = true;
  // Force-upgrade buttons 1 to 27 by number; entry 0 is unused.
  std::array<bool, kForceButtons + 1> ForceEnabled{};
  ViewHistory History;
  CraftRandom Random;
  // The item pinned for comparison and the last item shown since; none while not comparing.
  struct Comparison {
    CardItem Pinned;
    CardItem Shown;
  };
  std::optional<Comparison> Compare;

  // Shows the items of a kind in the tree and its craft bonuses in the craft list; false when
  // the tree already shows that kind and nothing changed.
  bool ChooseKind(int kind);
  // A click on the tree: `top` is the index of the top-level row, `child` the index under it
  // or -1 for the top-level row itself. An item becomes the viewed item with a cleared upgrade
  // state; a group leaves no item viewed.
  NodeClick ClickNode(int top, int child);
  void SelectCraft(int index) { CraftSelected = index; }
  // An item chosen among search results: the tree shows the item's kind, as its kind button
  // would, and the item's node is clicked. kNothing for a row that no tree lists.
  NodeClick ChooseItem(std::uint16_t item);

  // Shows an item with an upgrade state made elsewhere (a share code), as a new item: its craft
  // bonuses and options are offered, and a state that used a slot extender leaves the extenders
  // disabled, as using one does. The tree keeps its kind. False, changing nothing, for a row
  // without a card.
  bool ShowUpgradedItem(std::uint16_t item, const UpgradeState& state);

  // The node that stands for the viewed item, when the tree shows the item's kind.
  std::optional<NodePlace> ViewedNode() const;
  // The node that stands for an item of the tree's kind.
  std::optional<NodePlace> NodeOf(std::uint16_t item) const;

  // Whether `item` has a card to draw.
  bool HasItem(std::uint16_t item) const;
  // A newly shown item enables the extenders and the force-upgrade buttons that suit its part.
  void EnableItemControls(std::uint16_t item);
  void DisableForceButtons() { ForceEnabled.fill(false); }

  // Whether a control can act on the viewed item; with none viewed (a set overview) none can.
  bool UpgradesEnabled() const { return HasItem(ViewedItem); }  // slot counts and crafts
  // A craft level button acts only while the bonus list is the viewed item's kind's: a kind
  // button lists another kind's bonuses without changing the item.
  bool CraftEnabled() const;
  bool CoreEnabled(int core) const;                             // 0..4
  bool ExtenderEnabled(int extender) const;                     // 1..3
  bool ForceButtonEnabled(int button) const;                    // 1..27

  // The upgrade controls; each returns whether the card is to be redrawn.
  bool ApplyCore(int core);              // 0..4
  bool ChooseSlotCount(int count);       // 0..2
  bool ApplySlotExtender(int extender);  // 1..3
  bool ApplyCraft(int craftLevel);       // 1..4, the selected craft bonus
  bool RemoveCraft();
  bool AddForceOption(int button);  // 1..27

  // Pins the viewed item with its upgrades, or drops the pin; false when there is nothing to pin.
  bool TogglePin();
  void Unpin() { Compare.reset(); }
  // A pin can be dropped at any time, but only a viewed item can be pinned.
  bool PinEnabled() const { return Compare.has_value() || HasItem(ViewedItem); }
  // The card shows an item with the present upgrades: the comparison follows it.
  void ItemShown(std::uint16_t item);

  // Records the present view; Back and Forward restore a recorded one and say whether they did.
  void AddToHistory();
  bool Back();
  bool Forward();

 private:
  void Restore(const HistoryEntry& entry);
  // Lists the craft bonuses of a kind; the same entries keep the choice.
  void ShowCraftsOf(int kind);
  void SetForceButtons(std::uint16_t item);

  const GameDatabase& db_;
};

}  // namespace velmora
