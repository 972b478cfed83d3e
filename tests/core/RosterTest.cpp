#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "character/StatFormulas.h"
#include "gamedb/Cp1251.h"
#include "tests/core/CharactersFolder.h"

namespace velmora {
namespace {

using namespace velmora::testing;

// The roster in memory, and what a save and a load keep of it.
class RosterTest : public CharactersFolderTest {};

TEST_F(RosterTest, AddSaveOverLoadAndDelete) {
  Roster roster;
  roster.Current() = Named("A", 1);
  EXPECT_TRUE(roster.Add());
  EXPECT_TRUE(roster.Add());  // no check for duplicates
  EXPECT_EQ(roster.Saved(0), roster.Saved(1));
  roster.Current() = Named("B", 2);
  EXPECT_TRUE(roster.SaveOver(1));
  roster.Current() = Named("C", 3);
  EXPECT_TRUE(roster.Add());
  EXPECT_EQ(Names(roster), (std::vector<std::string>{"A", "B", "C"}));

  // Rows outside the list do nothing.
  EXPECT_FALSE(roster.SaveOver(3));
  EXPECT_FALSE(roster.Delete(3));
  EXPECT_FALSE(roster.Load(3));
  EXPECT_EQ(roster.Saved(3), CharacterType{});

  EXPECT_TRUE(roster.Delete(1));
  EXPECT_EQ(Names(roster), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(roster.Current().GetName(), "C");  // the current character stays
  EXPECT_TRUE(roster.Load(0));
  EXPECT_EQ(roster.Current(), roster.Saved(0));

  ASSERT_TRUE(Save(roster).has_value());
  Roster again;
  ASSERT_TRUE(Load(again).has_value());
  EXPECT_EQ(Names(again), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(again.Saved(1).Level, 3);
}

// What other files keep of a character follows it by id: through loads, copies, deletions and
// steps back, and never passes to another character.
TEST_F(RosterTest, IdsFollowTheirCharacters) {
  Roster roster;
  const EntryId own = roster.CurrentId();
  EXPECT_FALSE(roster.CurrentSaved());
  // The current character that was no saved one's becomes the new entry.
  roster.Current() = Named("A", 1);
  ASSERT_TRUE(roster.Add());
  EXPECT_EQ(roster.SavedId(0), own);
  EXPECT_TRUE(roster.CurrentSaved());
  // A copy of a saved one is another character; the current one stays the first's.
  ASSERT_TRUE(roster.Add());
  const EntryId copy = roster.SavedId(1);
  EXPECT_NE(copy, own);
  EXPECT_EQ(roster.CurrentId(), own);
  ASSERT_TRUE(roster.Append(Named("B", 2)));
  const EntryId b = roster.SavedId(2);
  EXPECT_EQ(roster.NextId(), b + 1);
  EXPECT_TRUE(roster.Load(1));
  EXPECT_EQ(roster.CurrentId(), copy);
  // Saving over a row keeps whose row it is.
  EXPECT_TRUE(roster.SaveOver(2));
  EXPECT_EQ(roster.SavedId(2), b);

  const std::vector<CharacterType> saved(roster.Chars().begin() + 1, roster.Chars().end());
  const std::vector<EntryId> ids = roster.Ids();
  // Deleting the row the current character came from leaves it nobody's.
  EXPECT_TRUE(roster.Delete(1));
  EXPECT_EQ(roster.RowOf(b), 1u);
  EXPECT_FALSE(roster.RowOf(copy).has_value());
  EXPECT_FALSE(roster.CurrentSaved());
  EXPECT_NE(roster.CurrentId(), copy);
  EXPECT_EQ(roster.SavedId(5), 0u);
  // A step back brings the row back with its id; new ids stay new.
  roster.Restore(roster.Current(), saved, ids);
  EXPECT_EQ(roster.Ids(), ids);
  ASSERT_TRUE(roster.Append(Named("C", 3)));
  EXPECT_EQ(std::count(roster.Ids().begin() + 1, roster.Ids().end(), roster.SavedId(3)), 1);
  EXPECT_GT(roster.SavedId(3), b);
}

TEST_F(RosterTest, TheRosterHolds255AndRefusesMore) {
  Roster roster;
  for (int n = 0; n < 255; ++n) {
    roster.Current() = Named("Hero", static_cast<std::uint8_t>(n % 150 + 1));
    roster.Current().STR = static_cast<std::uint16_t>(n);
    ASSERT_TRUE(roster.Add());
  }
  roster.Current() = Named("One too many", 1);
  EXPECT_FALSE(roster.Add());
  EXPECT_EQ(roster.SavedCount(), 255u);
  EXPECT_EQ(roster.Saved(254).STR, 254);

  ASSERT_TRUE(Save(roster).has_value());
  EXPECT_EQ(fs::file_size(file_), 255u * 150);
  Roster again;
  ASSERT_TRUE(Load(again).has_value());
  EXPECT_EQ(again.Chars().size(), 256u);
  for (std::size_t row = 0; row < 255; ++row) ASSERT_EQ(again.Saved(row), roster.Saved(row));
}

TEST_F(RosterTest, DamagedRecordsLoadShowAndSaveBackUnchanged) {
  std::vector<std::uint8_t> original;
  std::mt19937 random(7);
  for (int r = 0; r < 6; ++r) {
    CharacterBytes b;
    for (std::uint8_t& x : b) x = static_cast<std::uint8_t>(random());
    const std::uint8_t damage[6][5] = {// class, level, sword rank, magic rank, name length
                                       {0, 0, 0, 11, 255},    {200, 255, 11, 0, 21},
                                       {7, 151, 255, 255, 0}, {1, 1, 1, 1, 20},
                                       {6, 150, 10, 10, 254}, {255, 0, 0, 0, 255}};
    b[21] = damage[r][0];
    b[22] = damage[r][1];
    b[24] = damage[r][2];
    b[25] = damage[r][3];
    b[0] = damage[r][4];
    original.insert(original.end(), b.begin(), b.end());
  }
  WriteFile(original);

  Roster roster;
  ASSERT_TRUE(Load(roster).has_value());
  ASSERT_EQ(roster.SavedCount(), 6u);
  for (std::size_t row = 0; row < 6; ++row) {
    ASSERT_TRUE(roster.Load(row));
    CharacterType& c = roster.Current();
    EXPECT_LE(Utf8Length(c.GetName()), 20u);
    const CharacterFigures figures = RecalculateCharacter(db, c);
    const DerivedSet expected = DerivedValues(db, c.ShownClass(), c.STR, c.INT, c.DEX);
    EXPECT_EQ(figures.Derived, expected);
    EXPECT_LE(c.SlotCount[1], 18);
    EXPECT_LE(c.SlotCount[3], 10);
  }
  ASSERT_TRUE(Save(roster).has_value());
  EXPECT_EQ(FileBytes(), original);
}
}  // namespace
}  // namespace velmora
