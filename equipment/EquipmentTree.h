#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/DrawList.h"
#include "draw/ImageIndexes.h"
#include "draw/TextMetrics.h"

namespace velmora {

struct GameDatabase;

// An item in the tree: the text it is listed under and its equipment row.
struct TreeItem {
  std::string Text;
  std::uint16_t Row = 0;
  friend bool operator==(const TreeItem&, const TreeItem&) = default;
};

// A top-level node of the item tree: an item (weapon kinds) or an armour set of one grade
// (Row 0) with its items as children.
struct TreeNode {
  std::string Text;
  std::uint16_t Row = 0;
  std::vector<TreeItem> Children;
  friend bool operator==(const TreeNode&, const TreeNode&) = default;
};

inline bool IsArmourKind(int kind) { return kind >= 7 && kind <= 9; }

// The tree of a kind. Weapons are listed by name; armour is grouped by grade under the first
// word of its names ("-" for grade 1), each item under its group without that word.
std::vector<TreeNode> TreeRows(const GameDatabase& db, int kind);

// The item name a node stands for: the group's word and the node text ("Shineguard" and
// "Gauntlet (WA)"), the "-" group dropped; `parent` is null for a top-level node.
std::string ItemNameFromNode(std::string_view text, const std::string* parent);

// The first equipment row with exactly this name (letter case counts); 0 when none.
std::uint16_t FindItem(const GameDatabase& db, std::string_view name);

// The overview of an armour set group of a kind: each distinct description of the set's grade
// ("Unknown" when empty) with the picture of its first row (its entry in `imageIndex`), on a
// black card.
DrawList LayoutSetOverview(const GameDatabase& db, const ImageIndexes<std::uint8_t>& imageIndex,
                           int kind, std::string_view group, const TextMetrics& metrics);

}  // namespace velmora
