#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gamedb/GameDatabase.h"
#include "loadout/Loadout.h"
#include "loadout/LoadoutTotals.h"

namespace velmora {
namespace {

using Source = LoadoutTotal::Source;
using Line = std::pair<Source, std::string>;

constexpr Source V = Source::Value;
constexpr Source O = Source::Option;
constexpr Source C = Source::Craft;

struct Piece {
  std::uint16_t row;
  std::uint8_t upgrade = 0;
  std::uint8_t slots = 0;
  std::array<std::uint8_t, 3> options{};
  std::array<std::uint8_t, 3> extended{};
  std::array<std::uint8_t, 3> craft{};  // row, line, level
};

SharedItem Item(const Piece& p) {
  SharedItem item{p.row, {}};
  UpgradeState& s = item.State;
  s.Upgrade = p.upgrade;
  s.SlotCount = p.slots;
  for (int k = 1; k <= 3; ++k) {
    s.SlotOption[k] = p.options[k - 1];
    s.SlotExtended[k] = p.extended[k - 1];
  }
  s.Craft = p.craft[0];
  s.CraftLine = p.craft[1];
  s.CraftLevel = p.craft[2];
  return item;
}

struct TotalsCase {
  const char* what;
  std::vector<Piece> pieces;
  std::vector<Line> lines;
};

// Each item's card worked by hand: a base value is Stat + StatStep x (steps of the upgrade, +2
// with slots); steps 0, 1, 2, 3, 4, 5, 7, 11 for +0 to +7. Weapons: Great Sword 6/4/8 and
// steps 6/3/24, Blade 3/3/4 and 3/2/12, Crude Orb 2/4/4 and 2/3/12; grade 1 armour 2/2 and
// steps 3/3.
const TotalsCase kCases[] = {
    // Steps 11 + 2 = 13: 6 + 78 = 84, 4 + 39 = 43, 8 + 312 = 320; "Attack" of the two-handed
    // table (8) twice folds into the Attack line.
    {"Great Sword +7, two slots of Attack",
     {{1, 7, 2, {4, 4, 0}}},
     {{V, "Attack: 84+16"}, {V, "Magic: 43"}, {V, "Hit Rate: 320"}}},
    // Gloves +2, one slot of Defense: 2 + 3 x 4 = 14 (+2), 14. Boots +0, one slot of Defense
    // Rate: 2 + 3 x 2 = 8, 8 (+20). Helm +2 with Guard line 1 at craft level 3: 2 + 6 = 8, 8,
    // and the craft line "Defense +6".
    {"armour with Defense options and a craft line",
     {{61, 2, 1, {9, 0, 0}}, {62, 0, 1, {10, 0, 0}}, {63, 2, 0, {}, {}, {13, 1, 3}}},
     {{V, "Defense: 30+2"}, {V, "Defense Rate: 30+20"}, {C, "Defense +6"}}},
    // Gloves, boots and helm +0 with two slots: 8/8 each. Great Sword as above but one Attack
    // (8) and one Critical Dmg. (10, its cap 30), with Destruction line 1 at level 1 (4).
    // Blade +1, three slots of Critical Dmg. extended 1, 1, 0: 7 + 7 + 5 = 19, capped on its
    // card at 15; values with 1 + 2 steps: 12, 9, 40; Luck line 2 at level 2: 1.4. Crude Orb
    // +0, one slot of Attack (4, folded): 6, 10, 28.
    //   Attack 84 + 12 + 6 = 102, options 8 + 4; Magic 43 + 9 + 10; Hit Rate 320 + 40 + 28.
    //   Critical Dmg.: helm 5 + 5, sword 10, blade 15 = 35 (no cap on the sum).
    //   1slot Item Drop: 1.2 on the gloves and 1.2 on the boots.
    //   Attack on gloves is armour's, not folded: its own line.
    {"a whole loadout, lines in table order",
     {{61, 0, 2, {32, 3, 0}},
      {62, 0, 2, {1, 32, 0}},
      {63, 0, 2, {11, 11, 0}},
      {1, 7, 2, {12, 4, 0}, {}, {2, 1, 1}},
      {21, 1, 3, {11, 11, 11}, {1, 1, 0}, {5, 2, 2}},
      {41, 0, 1, {3, 0, 0}}},
     {{V, "Attack: 102+12"},
      {V, "Magic: 62"},
      {V, "Hit Rate: 388"},
      {V, "Defense: 24"},
      {V, "Defense Rate: 24"},
      {O, "HP +50"},
      {O, "Attack +4"},
      {O, "Critical Dmg. inc. +35%"},
      {O, "1slot Item Drop 2.4times"},
      {C, "Attack +4"},
      {C, "1slot Item Drop 1.4 times"}}},
    // Gloves +1 with Luck line 2 at level 2 (1.4): 5/5. Great Sword +3 with Destruction (two-
    // handed) line 1 at level 4 (16): 24, 13, 80. Blade +1 with Destruction line 1 at level 2
    // (4): 6, 5, 16. Crude Orb +3 with Luck line 2 at level 4 (2.0): 8, 13, 40.
    // The two Destruction rows' "Attack +" lines are one line, 20; Luck 1.4 + 2.0 = 3.4; the
    // Destruction line comes first although the gloves' Luck line is met first.
    {"craft lines of the same text add up",
     {{61, 1, 0, {}, {}, {5, 2, 2}},
      {1, 3, 0, {}, {}, {2, 1, 4}},
      {21, 1, 0, {}, {}, {1, 1, 2}},
      {41, 3, 0, {}, {}, {5, 2, 4}}},
     {{V, "Attack: 38"},
      {V, "Magic: 31"},
      {V, "Hit Rate: 136"},
      {V, "Defense: 5"},
      {V, "Defense Rate: 5"},
      {C, "Attack +20"},
      {C, "1slot Item Drop 3.4 times"}}},
    {"an empty loadout", {}, {}},
};

TEST(LoadoutTotals, SumTheCardsLines) {
  GameDatabase db;
  BuildAllTables(db);
  for (const TotalsCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Loadout loadout;
    for (const Piece& p : c.pieces) ASSERT_NE(PutIntoLoadout(loadout, db, Item(p)), 0) << p.row;
    std::vector<Line> lines;
    for (const LoadoutTotal& total : LoadoutTotals(db, loadout))
      lines.emplace_back(total.From, total.Text());
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace velmora
