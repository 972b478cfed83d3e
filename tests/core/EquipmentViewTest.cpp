#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "equipment/EquipmentView.h"
#include "gamedb/GameDatabase.h"

namespace velmora {

// Found by gtest through the type's namespace.
void PrintTo(const EquipmentView::Change& change, std::ostream* out) {
  *out << "{";
  const std::pair<const char*, bool> flags[] = {{"Tree", change.Tree},
                                                {"Crafts", change.Crafts},
                                                {"Card", change.Card},
                                                {"CompareWindow", change.CompareWindow},
                                                {"Pin", change.Pin},
                                                {"History", change.History},
                                                {"SelectNode", change.SelectNode},
                                                {"ScrollToNode", change.ScrollToNode}};
  for (const auto& [name, set] : flags)
    if (set) *out << " " << name;
  if (change.Overview) *out << " Overview=" << *change.Overview;
  *out << " }";
}

namespace {

using Change = EquipmentView::Change;

// An item's state with an upgrade level and nothing else.
UpgradeState UpgradedTo(std::uint8_t level) {
  UpgradeState state;
  state.Upgrade = level;
  return state;
}

class EquipmentViewTest : public ::testing::Test {
 protected:
  EquipmentViewTest() { BuildAllTables(db); }

  GameDatabase db;
  EquipmentView view{db};
};

TEST_F(EquipmentViewTest, TreeNodesLeadToItemsAndGroups) {
  ASSERT_TRUE(view.ChooseKind(7));
  EXPECT_FALSE(view.ChooseKind(7));
  ASSERT_EQ(view.Tree().size(), 9u);
  EXPECT_EQ(view.CraftList().size(), 9u);
  EXPECT_EQ(view.CraftSelected(), 0);

  ASSERT_TRUE(view.ShowUpgradedItem(89, UpgradedTo(3)));
  EXPECT_TRUE(view.TreeClick(0, 0));
  EXPECT_EQ(view.ViewedItem(), 61);  // "Armourgloves" under "-"
  EXPECT_EQ(view.Upgrade(), UpgradeState{});
  EXPECT_TRUE(view.TreeClick(7, 0));
  EXPECT_EQ(view.ViewedItem(), 89);  // "Shineguard Gauntlet (WA)"

  EXPECT_EQ(view.TreeClick(8, -1).Overview, 8);
  EXPECT_EQ(view.ViewedItem(), 0);
  EXPECT_FALSE(view.TreeClick(9, -1));
  EXPECT_FALSE(view.TreeClick(0, 4));
}

TEST_F(EquipmentViewTest, HistoryRecordsTheExtendersOfTheView) {
  view.ChooseKind(3);
  ASSERT_TRUE(view.TreeClick(0, -1));    // "Blade"
  EXPECT_TRUE(view.ForceEnabled()[3]);   // Attack for one-handed weapons
  EXPECT_FALSE(view.ForceEnabled()[4]);  // Attack for two-handed weapons

  ASSERT_TRUE(view.SlotExtClick(3));
  EXPECT_FALSE(view.ExtendersEnabled());
  ASSERT_TRUE(view.SlotClick(1));
  EXPECT_TRUE(view.ExtendersEnabled());

  ASSERT_TRUE(view.Back());
  EXPECT_FALSE(view.ExtendersEnabled());
  EXPECT_EQ(view.Upgrade().SlotExtended[1], 1);
  view.ChooseKind(7);
  ASSERT_TRUE(view.Forward());
  EXPECT_TRUE(view.ExtendersEnabled());
  EXPECT_EQ(view.Upgrade().SlotCount, 1);
  EXPECT_EQ(view.CurrentKind(), 3);  // restored, while the tree shows kind 7
  EXPECT_EQ(view.TreeKind(), 7);
  EXPECT_FALSE(view.Forward());
}

TEST_F(EquipmentViewTest, CraftUsesTheSelectedBonus) {
  view.ChooseKind(1);
  ASSERT_TRUE(view.TreeClick(0, -1));  // "Great Sword"
  view.SelectCraft(2);
  ASSERT_TRUE(view.CraftClick(3));
  EXPECT_EQ(view.Upgrade().Craft, 6);  // the third bonus of two-handed swords
  EXPECT_EQ(view.Upgrade().Upgrade, 2);
  view.SelectCraft(-1);
  EXPECT_FALSE(view.CraftClick(1));
  EXPECT_EQ(view.Upgrade().Craft, 6);
  ASSERT_TRUE(view.RemoveCraftClick());
  EXPECT_EQ(view.Upgrade().Craft, 0);
}

TEST_F(EquipmentViewTest, UpgradeControlsNeedAViewedItem) {
  view.ChooseKind(1);
  const UpgradeState before = view.Upgrade();
  EXPECT_FALSE(view.CoreClick(1));
  EXPECT_FALSE(view.SlotClick(2));
  EXPECT_FALSE(view.SlotExtClick(1));
  EXPECT_FALSE(view.CraftClick(1));
  EXPECT_FALSE(view.ForceButtonClick(4));
  EXPECT_EQ(view.Upgrade(), before);
  EXPECT_TRUE(view.ExtendersEnabled());
  EXPECT_FALSE(view.HasItem(0));
}

TEST_F(EquipmentViewTest, BackShowsTheRestoredItemWithItsCraftBonuses) {
  view.ChooseKind(1);
  ASSERT_TRUE(view.TreeClick(0, -1));  // "Great Sword"
  view.ChooseKind(7);
  ASSERT_TRUE(view.TreeClick(0, 0));  // "Armourgloves"
  EXPECT_EQ(view.ViewedNode(), (EquipmentView::NodePlace{0, 0}));
  view.SelectCraft(8);  // "Vampire", for armour only

  ASSERT_TRUE(view.Back());
  // The sword's five bonuses; the tree shows armour, so no node stands for the sword.
  EXPECT_EQ(view.CraftList(),
            (std::vector<std::string>{"Destruction", "Deathblow", "Luck", "Adept", "Amp."}));
  EXPECT_EQ(view.CraftSelected(), 0);
  EXPECT_EQ(view.ViewedNode(), std::nullopt);

  ASSERT_TRUE(view.Forward());
  EXPECT_EQ(view.CraftList().size(), 9u);
  EXPECT_EQ(view.ViewedNode(), (EquipmentView::NodePlace{0, 0}));
  view.SelectCraft(8);
  ASSERT_TRUE(view.CraftClick(2));
  EXPECT_EQ(view.Upgrade().Craft, 14);

  // Back past the crafted gloves to the sword: every entry applies the bonus of that name.
  ASSERT_TRUE(view.Back());
  ASSERT_TRUE(view.Back());
  ASSERT_EQ(view.ViewedItem(), 1);
  for (int index = 0; index < static_cast<int>(view.CraftList().size()); ++index) {
    view.SelectCraft(index);
    ASSERT_TRUE(view.CraftClick(1)) << index;
    EXPECT_EQ(db.CraftUpgrades[view.Upgrade().Craft].Name, view.CraftList()[index]);
  }
}

// A kind button lists another kind's bonuses while the item stays: no craft can then apply
// a bonus other than the one the list names.
TEST_F(EquipmentViewTest, CraftsWaitWhileTheListIsAnotherKindsBonuses) {
  view.ChooseKind(1);
  ASSERT_TRUE(view.TreeClick(0, -1));  // "Great Sword"
  EXPECT_TRUE(view.CraftEnabled());
  ASSERT_TRUE(view.ChooseKind(7));
  EXPECT_EQ(view.ViewedItem(), 1);
  EXPECT_EQ(view.CraftList().size(), 9u);  // the armour bonuses
  EXPECT_FALSE(view.CraftEnabled());
  view.SelectCraft(0);
  EXPECT_FALSE(view.CraftClick(1));
  EXPECT_EQ(view.Upgrade(), UpgradeState{});
  ASSERT_TRUE(view.ChooseKind(1));
  EXPECT_TRUE(view.CraftEnabled());
  EXPECT_TRUE(view.CraftClick(1));
}

TEST_F(EquipmentViewTest, ViewedNodeOfAWeaponAndOfAnArmourPiece) {
  view.ChooseKind(7);
  ASSERT_TRUE(view.TreeClick(7, 0));  // "Shineguard Gauntlet (WA)"
  EXPECT_EQ(view.ViewedNode(), (EquipmentView::NodePlace{7, 0}));
  view.ChooseKind(2);
  ASSERT_TRUE(view.TreeClick(3, -1));  // "Shadowsteel Daikatana"
  EXPECT_EQ(view.ViewedNode(), (EquipmentView::NodePlace{3, -1}));
}

// A search result chosen is a click on its node in its kind's tree.
TEST_F(EquipmentViewTest, ChosenItemIsAClickOnItsNodeInItsKindsTree) {
  view.ChooseKind(2);
  ASSERT_TRUE(view.ShowFoundItem(89));  // "Shineguard Gauntlet (WA)"
  EXPECT_EQ(view.TreeKind(), 7);
  EXPECT_EQ(view.CurrentKind(), 7);
  EXPECT_EQ(view.Tree(), TreeRows(db, 7));
  EXPECT_EQ(view.ViewedItem(), 89);
  EXPECT_EQ(view.ViewedNode(), (EquipmentView::NodePlace{7, 0}));
  EXPECT_EQ(view.CraftList().size(), 9u);

  ASSERT_TRUE(view.ShowUpgradedItem(89, UpgradedTo(5)));
  ASSERT_TRUE(view.ShowFoundItem(89));  // as a click: upgrades go
  EXPECT_EQ(view.Upgrade(), UpgradeState{});
  ASSERT_TRUE(view.ShowFoundItem(45));  // "Bluestin Orb"
  EXPECT_EQ(view.TreeKind(), 5);
  EXPECT_EQ(view.ViewedNode(), (EquipmentView::NodePlace{4, -1}));

  EXPECT_FALSE(view.ShowFoundItem(0));
  EXPECT_FALSE(view.ShowFoundItem(193));
  EXPECT_EQ(view.ViewedItem(), 45);
  EXPECT_EQ(view.TreeKind(), 5);
}

TEST_F(EquipmentViewTest, NoControlActsWhileASetIsShown) {
  view.ChooseKind(7);
  ASSERT_TRUE(view.TreeClick(0, 0));
  EXPECT_TRUE(view.UpgradesEnabled());
  EXPECT_TRUE(view.ForceButtonEnabled(7));       // Hit Rate on gloves
  ASSERT_EQ(view.TreeClick(2, -1).Overview, 2);  // "Iron"
  EXPECT_FALSE(view.UpgradesEnabled());
  for (int core = 0; core <= 4; ++core) EXPECT_FALSE(view.CoreEnabled(core)) << core;
  for (int extender = 1; extender <= 3; ++extender)
    EXPECT_FALSE(view.ExtenderEnabled(extender)) << extender;
  for (int button = 1; button <= kForceButtons; ++button)
    EXPECT_FALSE(view.ForceButtonEnabled(button)) << button;
}

TEST_F(EquipmentViewTest, CoresAndExtendersThatSuitTheGrade) {
  struct Case {
    int top;  // the kind-1 tree lists rows 1 to 10, grades 1 to 10
    std::array<bool, 5> cores;
    std::array<bool, 4> extenders;
  };
  const Case cases[] = {
      {3, {true, true, true, true, true}, {false, true, true, true}},       // grade 4
      {4, {true, false, true, true, true}, {false, false, true, true}},     // grade 5
      {5, {true, false, true, true, true}, {false, false, true, true}},     // grade 6
      {6, {true, false, false, true, true}, {false, false, false, true}},   // grade 7
      {8, {true, false, false, true, true}, {false, false, false, true}},   // grade 9
      {9, {true, false, false, false, true}, {false, false, false, true}},  // grade 10
  };
  view.ChooseKind(1);
  for (const Case& c : cases) {
    ASSERT_TRUE(view.TreeClick(c.top, -1));
    for (int core = 0; core <= 4; ++core) EXPECT_EQ(view.CoreEnabled(core), c.cores[core]) << c.top;
    for (int extender = 1; extender <= 3; ++extender)
      EXPECT_EQ(view.ExtenderEnabled(extender), c.extenders[extender]) << c.top;
  }
  // A used extender disables all three until the slot count is chosen again.
  ASSERT_TRUE(view.SlotExtClick(3));
  EXPECT_FALSE(view.ExtenderEnabled(3));
}

TEST_F(EquipmentViewTest, CraftsInARowFollowTheGenerator) {
  // Seeds 1, 134775813 + 1, ...: lines 1, 1, 3, 1, 1, 3 of three and 1, 1, 4, 1, 2, 3 of four.
  struct Case {
    int kind, craft;  // the craft list's index of "Luck" (three lines) or "Vampire" (four)
    std::vector<int> lines;
  };
  const Case cases[] = {{3, 2, {1, 1, 3, 1, 1, 3}}, {7, 8, {1, 1, 4, 1, 2, 3}}};
  for (const Case& c : cases) {
    EquipmentView fresh(db);
    fresh.ChooseKind(c.kind);
    ASSERT_TRUE(fresh.TreeClick(0, c.kind == 7 ? 0 : -1));
    fresh.SelectCraft(c.craft);
    std::vector<int> lines;
    for (std::size_t n = 0; n < c.lines.size(); ++n) {
      ASSERT_TRUE(fresh.CraftClick(1));
      lines.push_back(fresh.Upgrade().CraftLine);
    }
    EXPECT_EQ(lines, c.lines) << c.kind;
  }
}

TEST_F(EquipmentViewTest, PinnedItemKeepsItsUpgradesWhileTheComparisonFollows) {
  EXPECT_FALSE(view.PinEnabled());
  EXPECT_FALSE(view.TogglePin());  // nothing viewed, nothing pinned
  view.ChooseKind(7);
  ASSERT_TRUE(view.TreeClick(0, 0));  // "Armourgloves"
  const std::uint16_t gloves = view.ViewedItem();
  ASSERT_TRUE(view.CoreClick(1));
  ASSERT_TRUE(view.TogglePin());
  ASSERT_TRUE(view.Compare().has_value());
  const CardItem pinned{gloves, view.Upgrade()};
  EXPECT_EQ(view.Compare()->Pinned, pinned);
  EXPECT_EQ(view.Compare()->Shown, pinned);

  // An upgrade of the viewed item moves the shown side only.
  ASSERT_TRUE(view.CoreClick(1));
  EXPECT_EQ(view.Compare()->Pinned, pinned);
  EXPECT_EQ(view.Compare()->Shown, (CardItem{gloves, view.Upgrade()}));

  // A set overview shows no item: the last one stays beside the pin, which can still be dropped.
  ASSERT_EQ(view.TreeClick(2, -1).Overview, 2);  // "Iron"
  EXPECT_EQ(view.Compare()->Shown.Item, gloves);
  EXPECT_TRUE(view.PinEnabled());
  EXPECT_TRUE(view.TogglePin());
  EXPECT_FALSE(view.Compare().has_value());
  EXPECT_FALSE(view.PinEnabled());
}

// A click on an item shows it as a new one and records it; a click on a group shows its set and
// records nothing; a click beside the tree changes nothing.
TEST_F(EquipmentViewTest, TreeClickSaysWhatItShowedAndRecorded) {
  ASSERT_EQ(view.ChooseKind(7), (Change{.Tree = true, .Crafts = true}));
  EXPECT_EQ(view.ChooseKind(7), Change{});
  struct Case {
    int top, child;
    Change change;
    std::uint16_t viewed;
    int entries;
  };
  const Change recorded{.Card = true, .History = true};
  const Case cases[] = {
      {0, 0, recorded, 61, 1},         // "Armourgloves"
      {2, -1, {.Overview = 2}, 0, 1},  // the "Iron" set
      {7, 0, recorded, 89, 2},         // "Shineguard Gauntlet (WA)"
      {9, -1, {}, 89, 2},              // past the tree
      {0, 4, {}, 89, 2},               // past the group
      {7, 0, recorded, 89, 3},         // the same item again is a new entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.top << ", " << c.child);
    EXPECT_EQ(view.TreeClick(c.top, c.child), c.change);
    EXPECT_EQ(view.ViewedItem(), c.viewed);
    EXPECT_EQ(view.History().HistoryEnd, c.entries);
  }
}

// Each upgrade control that acts changes the card and records the new state; one that cannot
// act on the item changes nothing.
TEST_F(EquipmentViewTest, EveryUpgradeThatActsIsRecorded) {
  view.ChooseKind(1);
  ASSERT_TRUE(view.TreeClick(4, -1));  // grade 5: neither the Low core nor extender suits it
  struct Case {
    const char* control;
    Change (*click)(EquipmentView&);
    bool acts;
  };
  const Case cases[] = {
      {"Low core", [](EquipmentView& v) { return v.CoreClick(1); }, false},
      {"Medium core", [](EquipmentView& v) { return v.CoreClick(2); }, true},
      {"option without a slot", [](EquipmentView& v) { return v.ForceButtonClick(4); }, false},
      {"one slot", [](EquipmentView& v) { return v.SlotClick(1); }, true},
      {"Attack option", [](EquipmentView& v) { return v.ForceButtonClick(4); }, true},
      {"Low extender", [](EquipmentView& v) { return v.SlotExtClick(1); }, false},
      {"Medium extender", [](EquipmentView& v) { return v.SlotExtClick(2); }, true},
      {"craft +0", [](EquipmentView& v) { return v.CraftClick(1); }, true},
      {"craft removed", [](EquipmentView& v) { return v.RemoveCraftClick(); }, true},
  };
  int entries = view.History().HistoryEnd;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const UpgradeState before = view.Upgrade();
    const Change change = c.click(view);
    if (c.acts) {
      EXPECT_EQ(change, (Change{.Card = true, .History = true}));
      ++entries;
      EXPECT_EQ(view.History().History[view.History().HistoryPos].State, view.Upgrade());
    } else {
      EXPECT_EQ(change, Change{});
      EXPECT_EQ(view.Upgrade(), before);
    }
    EXPECT_EQ(view.History().HistoryEnd, entries);
  }
}

// Going back and forth records nothing; a new item shown after going back drops the entries
// ahead.
TEST_F(EquipmentViewTest, NewItemAfterBackDropsTheEntriesAhead) {
  view.ChooseKind(1);
  for (int top = 0; top < 3; ++top) ASSERT_TRUE(view.TreeClick(top, -1));  // rows 1 to 3
  const Change restored{.Card = true, .History = true, .SelectNode = true};
  EXPECT_EQ(view.Back(), restored);
  EXPECT_EQ(view.Back(), restored);
  EXPECT_EQ(view.Back(), Change{});
  EXPECT_EQ(view.ViewedItem(), 1);
  EXPECT_EQ(view.Forward(), restored);
  EXPECT_EQ(view.ViewedItem(), 2);
  EXPECT_EQ(view.History().HistoryEnd, 3);

  ASSERT_TRUE(view.TreeClick(5, -1));  // row 6
  EXPECT_EQ(view.History().HistoryPos, 3);
  EXPECT_EQ(view.History().HistoryEnd, 3);
  EXPECT_EQ(view.Forward(), Change{});
  ASSERT_TRUE(view.Back());
  EXPECT_EQ(view.ViewedItem(), 2);
}

// The craft list changes with the kind of the item shown, and only then.
TEST_F(EquipmentViewTest, CraftListChangesWithTheShownItemsKind) {
  view.ChooseKind(1);
  ASSERT_EQ(view.TreeClick(0, -1), (Change{.Card = true, .History = true}));  // "Great Sword"
  ASSERT_EQ(view.ChooseKind(7), (Change{.Tree = true, .Crafts = true}));
  ASSERT_EQ(view.TreeClick(0, 0), (Change{.Card = true, .History = true}));  // "Armourgloves"
  // Back to the sword: its bonuses replace the armour's, and no node stands for it.
  EXPECT_EQ(view.Back(),
            (Change{.Crafts = true, .Card = true, .History = true, .SelectNode = true}));
  EXPECT_EQ(view.ViewedNode(), std::nullopt);
  // A click in the tree brings back the tree's kind's bonuses.
  EXPECT_EQ(view.TreeClick(1, 0),
            (Change{.Crafts = true, .Card = true, .History = true}));  // "Reinforced Armourgloves"
  EXPECT_EQ(view.Back(),
            (Change{.Crafts = true, .Card = true, .History = true, .SelectNode = true}));
  EXPECT_EQ(view.TreeClick(2, -1), (Change{.Crafts = true, .Overview = 2}));  // the "Iron" set
}

TEST_F(EquipmentViewTest, FoundItemFillsItsKindsTreeAndSelectsItsNode) {
  view.ChooseKind(7);
  const Change found{.Card = true, .History = true, .SelectNode = true, .ScrollToNode = true};
  EXPECT_EQ(view.ShowFoundItem(89), found);  // "Shineguard Gauntlet (WA)", the tree's kind
  Change otherKind = found;
  otherKind.Tree = true;
  otherKind.Crafts = true;
  EXPECT_EQ(view.ShowFoundItem(45), otherKind);  // "Bluestin Orb"
  EXPECT_EQ(view.History().HistoryEnd, 2);
  EXPECT_EQ(view.ShowFoundItem(193), Change{});
  EXPECT_EQ(view.ShowFoundItem(0), Change{});
  EXPECT_EQ(view.History().HistoryEnd, 2);
  EXPECT_EQ(view.TreeKind(), 5);
}

// An item shown with its upgrades (from the loadout, a share code) is chosen in the tree as a
// click on it there chooses it: the tree shows its kind, its node selected and scrolled to.
TEST_F(EquipmentViewTest, UpgradedItemIsRecordedAndChosenInItsKindsTree) {
  view.ChooseKind(7);
  UpgradeState state;
  state.Upgrade = 3;
  state.SlotCount = 1;
  state.SlotExtended[1] = 1;
  EXPECT_EQ(view.ShowUpgradedItem(1, state),  // "Great Sword" while the tree shows armour
            (Change{.Tree = true,
                    .Crafts = true,
                    .Card = true,
                    .History = true,
                    .SelectNode = true,
                    .ScrollToNode = true}));
  EXPECT_EQ(view.Upgrade(), state);
  EXPECT_FALSE(view.ExtendersEnabled());
  EXPECT_EQ(view.TreeKind(), 1);
  EXPECT_EQ(view.CurrentKind(), 1);
  EXPECT_EQ(view.CraftKind(), 1);
  EXPECT_TRUE(view.CraftEnabled());
  ASSERT_TRUE(view.ViewedNode());
  EXPECT_EQ(view.Tree()[view.ViewedNode()->Top].Text, "Great Sword");
  EXPECT_TRUE(view.ForceButtonEnabled(7));  // "Hit Rate" suits a weapon
  EXPECT_EQ(view.History().HistoryEnd, 1);
  // An item of the kind the tree shows: the tree stays, the node moves.
  EXPECT_EQ(view.ShowUpgradedItem(10, {}),  // "Mithril Great Sword"
            (Change{.Card = true, .History = true, .SelectNode = true, .ScrollToNode = true}));
  EXPECT_EQ(view.Tree()[view.ViewedNode()->Top].Text, "Mithril Great Sword");
  EXPECT_TRUE(view.ExtendersEnabled());
  EXPECT_EQ(view.History().HistoryEnd, 2);
  EXPECT_EQ(view.ShowUpgradedItem(193, {}), Change{});
  EXPECT_EQ(view.ShowUpgradedItem(0, {}), Change{});
  EXPECT_EQ(view.ViewedItem(), 10);
  EXPECT_EQ(view.History().HistoryEnd, 2);
}

// The comparison window follows every card of an item while an item is pinned; closing it
// drops the pin and leaves the window to hide itself.
TEST_F(EquipmentViewTest, ComparisonWindowFollowsTheCardWhilePinned) {
  view.ChooseKind(7);
  ASSERT_TRUE(view.TreeClick(0, 0));  // "Armourgloves"
  EXPECT_EQ(view.TogglePin(), (Change{.CompareWindow = true, .Pin = true}));
  EXPECT_EQ(view.CoreClick(1), (Change{.Card = true, .CompareWindow = true, .History = true}));
  EXPECT_EQ(view.TreeClick(2, -1), (Change{.Overview = 2}));  // a set: the last item stays
  EXPECT_EQ(view.Back(),
            (Change{.Card = true, .CompareWindow = true, .History = true, .SelectNode = true}));
  EXPECT_EQ(view.Unpin(), (Change{.Pin = true}));
  EXPECT_EQ(view.Unpin(), Change{});
  EXPECT_EQ(view.CoreClick(1), (Change{.Card = true, .History = true}));
  ASSERT_TRUE(view.TogglePin());
  EXPECT_EQ(view.TogglePin(), (Change{.CompareWindow = true, .Pin = true}));
  EXPECT_FALSE(view.Compare().has_value());
}

// A change of character redraws what reads it, and records nothing.
TEST_F(EquipmentViewTest, CharacterChangeRedrawsWhatReadsTheCharacter) {
  EXPECT_EQ(view.CharacterChanged(), Change{});  // the black card
  view.ChooseKind(7);
  ASSERT_TRUE(view.TreeClick(0, 0));
  EXPECT_EQ(view.CharacterChanged(), (Change{.Card = true}));
  ASSERT_TRUE(view.TogglePin());
  EXPECT_EQ(view.CharacterChanged(), (Change{.Card = true, .CompareWindow = true}));
  ASSERT_TRUE(view.TreeClick(2, -1));  // a set overview does not read the character
  EXPECT_EQ(view.CharacterChanged(), (Change{.CompareWindow = true}));
  EXPECT_EQ(view.History().HistoryEnd, 1);
}

}  // namespace
}  // namespace velmora
