#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "character/CharacterRecord.h"
#include "loadout/SwapChange.h"
#include "tests/support/Loadouts.h"

namespace velmora::testing {
namespace {

constexpr std::uint16_t kGreatSword = 1;
constexpr std::uint16_t kMithrilGreatSword = 10;
constexpr std::uint16_t kArmoursuit = 64;

// A Warrior as the reset makes it at level 1, Novice twice.
CharacterType Warrior() {
  CharacterType c = DefaultCharacter();
  c.Class = 1;
  c.SwordRank = c.MagicRank = 1;
  return c;
}

Loadout With(std::initializer_list<SharedItem> items) {
  Loadout set;
  for (const SharedItem& item : items) PutIntoLoadout(set, ShippedTables(), item);
  return set;
}

// A Great Sword (26/3/3, level 2 for a Warrior Novice/Novice) swapped for a Mithril Great
// Sword +7 with two slots (612/68/68, level 144).
TEST(SwapChange, NamesTheNeedsAndTheLevelBeforeAndAfter) {
  const auto change = WhatASwapChanges(ShippedTables(), With({At(kGreatSword)}),
                                       At(kMithrilGreatSword, 7, 2), Warrior());
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->Part, 5);
  EXPECT_EQ(SwapNeedsText(*change).SourceText(),
            "STR 26 → 612, INT 3 → 68, DEX 3 → 68, с уровня 2 → 144");
  // The better sword adds attack: its line grows, in the comparison's "better".
  bool attack = false;
  for (const TotalChange& line : change->Totals)
    if (line.Text.SourceText().starts_with("Attack")) {
      attack = true;
      EXPECT_EQ(line.What, TotalChange::Kind::Better) << line.Text;
    }
  EXPECT_TRUE(attack);

  // And back: every changed line is worse.
  const auto back = WhatASwapChanges(ShippedTables(), With({At(kMithrilGreatSword, 7, 2)}),
                                     At(kGreatSword), Warrior());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(SwapNeedsText(*back).SourceText(),
            "STR 612 → 26, INT 68 → 3, DEX 68 → 3, с уровня 144 → 2");
  for (const TotalChange& line : back->Totals)
    EXPECT_EQ(line.What, TotalChange::Kind::Worse) << line.Text;
}

TEST(SwapChange, NothingToWeighWithoutAnItemInThePart) {
  const struct {
    const char* what;
    Loadout set;
    SharedItem item;
  } cases[] = {
      {"the part is empty", With({At(kArmoursuit)}), At(kGreatSword)},
      {"the same item with the same upgrades", With({At(kGreatSword, 3)}), At(kGreatSword, 3)},
      {"an item without a part", With({At(kGreatSword)}), At(0)},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(WhatASwapChanges(ShippedTables(), c.set, c.item, Warrior()).has_value()) << c.what;
}

// A Wizard uses neither sword: the needs and the totals stay as they are.
TEST(SwapChange, ItemsNotForTheClassChangeNothingOfItsNeeds) {
  CharacterType wizard = Warrior();
  wizard.Class = 3;
  const auto change = WhatASwapChanges(ShippedTables(), With({At(kGreatSword), At(kArmoursuit)}),
                                       At(kMithrilGreatSword, 7, 2), wizard);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(SwapNeedsText(*change).SourceText(), "нужды комплекта те же");
  EXPECT_TRUE(change->Totals.empty());
}

}  // namespace
}  // namespace velmora::testing
