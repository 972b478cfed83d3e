/*
 * Tests the equipment tree, the set-overview card and card text wrapping. TreeRows turns one kind
 * into nodes: weapon kinds give one leaf per row, and armour kinds give one group per grade, whose
 * children are the names without the group's first word. Every node carries its row, and
 * ItemNameFromNode with FindItem leads from a node's text back to that same row. LayoutSetOverview
 * and the wrap functions produce DrawLists, which are measured here with FixedMetrics, so pixel
 * positions follow from a fixed character width.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedMetrics.h"
#include "draw/CardWrap.h"
#include "equipment/EquipmentTree.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

using testing::FixedMetrics;

class EquipmentTreeTest : public ::testing::Test {
 protected:
  // Every test starts from fully built tables, and imageIndex starts empty.
  EquipmentTreeTest() { BuildAllTables(db); }

  GameDatabase db;
  ImageIndexes<std::uint8_t> imageIndex;

  // Keeps only the DrawText operations of the variant list, in draw order, and ignores rectangles
  // and pictures.
  static std::vector<std::string> Texts(const DrawList& ops) {
    std::vector<std::string> texts;
    for (const DrawOp& op : ops)
      if (const auto* text = std::get_if<DrawText>(&op)) texts.push_back(text->Text);
    return texts;
  }
  static std::vector<std::string> ChildTexts(const TreeNode& node) {
    std::vector<std::string> texts;
    for (const TreeItem& child : node.Children) texts.push_back(child.Text);
    return texts;
  }
  static std::vector<DrawPicture> Pictures(const DrawList& ops) {
    std::vector<DrawPicture> pictures;
    for (const DrawOp& op : ops)
      if (const auto* picture = std::get_if<DrawPicture>(&op)) pictures.push_back(*picture);
    return pictures;
  }
};

TEST_F(EquipmentTreeTest, ArmourKindIsGroupedByGrade) {
  // Grade 1 becomes the "-" group because its names have no shared first word; armour grades 1 to
  // 10 without grade 7 give nine groups.
  const std::vector<TreeNode> nodes = TreeRows(db, 7);
  std::vector<std::string> groups;
  for (const TreeNode& node : nodes) groups.push_back(node.Text);
  EXPECT_EQ(groups, (std::vector<std::string>{"-", "Reinforced", "Iron", "Shadowsteel", "Bluestin",
                                              "Titanium", "Osmium", "Shineguard", "Mithril"}));
  EXPECT_EQ(ChildTexts(nodes[0]),
            (std::vector<std::string>{"Armourgloves", "Armourboots", "Armourhelm", "Armoursuit"}));
  EXPECT_EQ(ChildTexts(nodes[1]),
            (std::vector<std::string>{"Armourgloves", "Armourboots", "Armourhelm", "Armoursuit"}));
  EXPECT_EQ(
      ChildTexts(nodes[7]),
      (std::vector<std::string>{"Gauntlet (WA)", "Greaves (WA)", "Visor (WA)", "Plate (WA)",
                                "Gauntlet (FS)", "Greaves (FS)", "Visor (FS)", "Plate (FS)"}));
}

TEST_F(EquipmentTreeTest, WeaponKindListsItsItems) {
  const std::vector<TreeNode> nodes = TreeRows(db, 5);
  ASSERT_EQ(nodes.size(), 10u);
  EXPECT_EQ(nodes.front().Text, "Crude Orb");
  EXPECT_TRUE(nodes.front().Children.empty());
  EXPECT_EQ(nodes.back().Text, "Mithril Orb");
  EXPECT_TRUE(nodes.back().Children.empty());
  // Kind 0 has no rows, so its tree is empty.
  EXPECT_TRUE(TreeRows(db, 0).empty());
}

TEST_F(EquipmentTreeTest, NodeTextsLeadBackToTheirRows) {
  struct Case {
    const char* text;
    const char* parent;  // null for a top-level node
    std::uint16_t row;
  };
  const Case cases[] = {
      {"Gauntlet (WA)", "Shineguard", 89},
      {"Armourgloves", "-", 61},
      {"Armourgloves", "Reinforced", 65},
      {"Great Sword", nullptr, 1},
      {"Shadowtitanium Great Sword", nullptr, 7},
      {"great sword", nullptr, 0},  // letter case counts
      {"Gauntlet (WA)", nullptr, 0},
  };
  for (const Case& c : cases) {
    const std::string parent = c.parent ? c.parent : "";
    // With a parent the child text gets the group word put back in front, and under "-" the child
    // text stands alone. Without a parent "Gauntlet (WA)" is not a full name, so FindItem gives 0.
    EXPECT_EQ(FindItem(db, ItemNameFromNode(c.text, c.parent ? &parent : nullptr)), c.row)
        << c.text;
  }
}

// A node carries its row, so a click needs no lookup by name.
TEST_F(EquipmentTreeTest, NodesCarryTheirRows) {
  struct Case {
    int kind, top, child;  // child -1 for the top-level node
    std::uint16_t row;     // 0 for a group
  };
  // The top index counts groups or leaves in tree order, and the child index counts within a
  // group; for example, kind 7 top 4 child 1 is the Bluestin boots, row 78.
  const Case cases[] = {
      {7, 7, 0, 89},   // "Shineguard Gauntlet (WA)"
      {7, 8, 0, 97},   // "Mithril Gauntlet (WA)"
      {7, 0, 0, 61},   // "Armourgloves" under "-"
      {7, 1, 0, 65},   // "Reinforced Armourgloves"
      {7, 4, 1, 78},   // "Bluestin Armourboots"
      {7, 2, -1, 0},   // the "Iron" group
      {1, 0, -1, 1},   // "Great Sword"
      {1, 6, -1, 7},   // "Shadowtitanium Great Sword"
      {5, 4, -1, 45},  // "Bluestin Orb"
  };
  for (const Case& c : cases) {
    const std::vector<TreeNode> nodes = TreeRows(db, c.kind);
    ASSERT_LT(c.top, static_cast<int>(nodes.size()));
    const TreeNode& node = nodes[c.top];
    if (c.child < 0) {
      EXPECT_EQ(node.Row, c.row) << c.kind << " " << c.top;
    } else {
      ASSERT_LT(c.child, static_cast<int>(node.Children.size()));
      EXPECT_EQ(node.Children[c.child].Row, c.row) << c.kind << " " << c.top << " " << c.child;
    }
  }
}

// Every node of every kind carries the row its name stands for, so the rows a click shows are
// those the names led to.
TEST_F(EquipmentTreeTest, EveryNodesRowIsTheRowOfItsName) {
  std::size_t items = 0;
  for (int kind = 1; kind <= 9; ++kind) {
    for (const TreeNode& node : TreeRows(db, kind)) {
      // A node without children is an item leaf; a group carries row 0 and its children carry the
      // rows.
      if (node.Children.empty()) {
        EXPECT_EQ(node.Row, FindItem(db, ItemNameFromNode(node.Text, nullptr))) << node.Text;
        EXPECT_EQ(db.Equipment[node.Row].Kind, kind) << node.Text;
        ++items;
        continue;
      }
      EXPECT_EQ(node.Row, 0) << node.Text;
      for (const TreeItem& child : node.Children) {
        EXPECT_EQ(child.Row, FindItem(db, ItemNameFromNode(child.Text, &node.Text)))
            << node.Text << " " << child.Text;
        EXPECT_EQ(db.Equipment[child.Row].Kind, kind) << child.Text;
        ++items;
      }
    }
  }
  // 192 items counted across kinds 1 to 9 means every row appears in exactly one tree.
  EXPECT_EQ(items, db.Equipment.HighSlot());  // every row of the table is in one tree
}

TEST_F(EquipmentTreeTest, MithrilOverviewShowsUnknownOnce) {
  const FixedMetrics metrics(7, 14);
  // Mithril armour has empty descriptions, so the card shows one "Unknown" text. It sits on a
  // black 400 × 400 background with one picture at index 0, because imageIndex holds no entries.
  const DrawList ops = LayoutSetOverview(db, imageIndex, 7, "Mithril", metrics);
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front(), DrawOp(FillRect{0, 0, 400, 400, kBlack}));
  EXPECT_EQ(Texts(ops), std::vector<std::string>{"Unknown"});
  const std::vector<DrawPicture> pictures = Pictures(ops);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0], (DrawPicture{132, 10, PictureSource::Equipment, 0}));
  EXPECT_EQ(std::get<DrawText>(ops.back()), (DrawText{175, 210, "Unknown", {200, 200, 200}}));
}

TEST_F(EquipmentTreeTest, ShineguardOverviewShowsBothDescriptions) {
  const FixedMetrics metrics(7, 14);
  // Gives rows 89 to 96 the picture indices 9 to 16, so the expected indices 9 and 13 identify
  // rows 89 and 93.
  for (std::uint16_t row = 89; row <= 96; ++row)  // Shineguard: WA 89 to 92, FS 93 to 96
    imageIndex.Set(row, static_cast<std::uint8_t>(row - 80));
  const DrawList ops = LayoutSetOverview(db, imageIndex, 7, "Shineguard", metrics);
  // The picture of the first row of each description.
  const std::vector<DrawPicture> pictures = Pictures(ops);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].Index, 9);
  EXPECT_EQ(pictures[1].Index, 13);
  // 54 characters fit the 380 pixels; each description is wrapped at its blanks.
  EXPECT_EQ(Texts(ops), (std::vector<std::string>{
                            "Warrior's armor set made with high-quality metal that",
                            "is rarely found in Midreth.",
                            "Force Shielder's armor set made with high-quality",
                            "metal that is rarely found in Midreth.",
                        }));
  std::vector<int> tops;
  for (const DrawOp& op : ops)
    if (const auto* text = std::get_if<DrawText>(&op)) tops.push_back(text->Y);
  // Lines step down by 19 (210 to 229), and a further 10 separates the two descriptions: 229 + 19
  // + 10 = 258.
  EXPECT_EQ(tops, (std::vector<int>{210, 229, 258, 277}));  // 10 more between descriptions
}

TEST_F(EquipmentTreeTest, DashGroupShowsTheFirstGrade) {
  const FixedMetrics metrics(5, 14);
  // The "-" group takes its text from grade 1; at width 5 the 47-character sentence fits on one
  // line.
  EXPECT_EQ(Texts(LayoutSetOverview(db, imageIndex, 7, "-", metrics)),
            std::vector<std::string>{"Basic armor set for combat trainees in Midreth."});
}

TEST(CardWrap, Lines) {
  // Width 10 per character: 380 / 10 = 38 characters is the wrap limit, and 400 / 10 = 40 is where
  // an unbroken word is cut.
  const FixedMetrics metrics(10, 14);  // the limit of 380 holds 38 characters
  const std::string x50(50, 'x');
  const std::string x40(40, 'x');  // a long word is cut at the card's edge of 400
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // For example, 34 a's plus " bbb" is 38 characters, exactly 380 pixels, which is not narrower
  // than the limit, so "bbb" moves down.
  const Case cases[] = {
      {"", {}},
      {"aaa bbb", {"aaa bbb"}},
      {std::string(38, 'a'), {std::string(38, 'a')}},
      // The text before the break must be narrower than the limit, not equal to it.
      {std::string(36, 'a') + " b", {std::string(36, 'a') + " b"}},
      {std::string(37, 'a') + " b", {std::string(37, 'a'), "b"}},
      {std::string(34, 'a') + " bbb c", {std::string(34, 'a'), "bbb c"}},
      {x50, {x40}},
      {x50 + " tail", {x40, "tail"}},
      {"ab " + x50 + " cd", {"ab", x40, "cd"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapCardText(c.text, 380, 400, metrics), c.lines) << c.text;
}

TEST(CardWrap, DrawsCentredLines) {
  const FixedMetrics metrics(10, 14);
  DrawList ops;
  // 45 w's are cut to 40, which fill the 400-pixel card, so the centred line starts at x 0. The
  // return value is the next line's top, 50 plus the step of 19.
  const int next = DrawWrappedCardText({400, metrics, ops}, 50, std::string(45, 'w'), kWhite);
  EXPECT_EQ(next, 50 + 19);
  EXPECT_EQ(ops, (DrawList{DrawText{0, 50, std::string(40, 'w'), kWhite}}));
}

}  // namespace
}  // namespace velmora
