/*
 * Checks CharacterView, the character page's state over a Roster and the game database. It covers
 * what the view shows before and after PrepareCharacterPage, how the saved-character list follows
 * selection, save and delete, and how typed stats are held to the free-point budget. The fixture
 * builds all tables for each test. Save fills the roster and Names reads the list back.
 */
#include <gtest/gtest.h>

#include "character/CharacterView.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

class CharacterViewTest : public ::testing::Test {
 protected:
  CharacterViewTest() { BuildAllTables(db); }

  // A roster of saved characters named and levelled as given.
  void Save(std::initializer_list<std::pair<const char*, std::uint8_t>> characters) {
    for (const auto& [name, level] : characters) {
      // Each saved character starts from the default, class 1, and differs only in name and level.
      // Add then stores it as a new row.
      chars.Current() = DefaultCharacter();
      chars.Current().SetName(name);
      chars.Current().Level = level;
      chars.Add();
    }
  }
  static std::vector<std::string> Names(const CharacterView& view) {
    std::vector<std::string> names;
    for (const CharacterView::ListRow& row : view.Rows()) names.push_back(row.Name);
    return names;
  }

  GameDatabase db;
  Roster chars;
};

TEST_F(CharacterViewTest, NothingIsShownUntilPrepared) {
  CharacterView view(chars, db);
  EXPECT_FALSE(view.NameCaption().has_value());
  EXPECT_FALSE(view.Shown().has_value());
  EXPECT_EQ(view.Inputs().ClassRow, -1);
  EXPECT_EQ(view.EmblemDraws(), 0u);

  view.PrepareCharacterPage();
  EXPECT_EQ(view.NameCaption(), "Player");
  ASSERT_TRUE(view.Shown().has_value());
  // 50 is class 1's base HP from the class table.
  EXPECT_EQ(view.Shown()->HP, 50);
  EXPECT_EQ(view.ClassNames().size(), 6u);
  EXPECT_EQ(view.RankNames().front(), "Novice");
  EXPECT_EQ(view.EmblemClass(), 1);
  EXPECT_FALSE(view.SelectedRow().has_value());
}

TEST_F(CharacterViewTest, TheListFollowsTheRosterAndTheSelection) {
  Save({{"A", 3}, {"B", 5}, {"C", 7}});
  CharacterView view(chars, db);
  view.PrepareCharacterPage();
  // Preparing the page selects row 0 and loads it, so the inputs show A at level 3.
  EXPECT_EQ(view.SelectedRow(), 0u);  // the first saved character is chosen
  EXPECT_EQ(view.Inputs().Name, "A");
  EXPECT_EQ(view.Inputs().Level, 3);

  // Row 5 is past the three rows. With nothing selected, the save and delete calls that follow
  // change nothing.
  view.SelectRow(5);  // outside the list: nothing selected
  EXPECT_FALSE(view.SelectedRow().has_value());
  view.SaveOverSelected();
  view.DeleteSelected();
  EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "B", "C"}));

  // Selecting alone loads nothing; saving over shows the saved name and level in the row.
  view.SelectRow(1);
  // Current still holds A, loaded when the page was prepared.
  EXPECT_EQ(chars.Current().GetName(), "A");
  view.ChangeName("Renamed");
  view.EnterStat(CharacterView::StatField::Level, 9);
  view.SaveOverSelected();
  EXPECT_EQ(view.Rows()[1], (CharacterView::ListRow{9, "Renamed"}));
  EXPECT_EQ(chars.Saved(1).GetName(), "Renamed");

  // Deleting chooses the first row left.
  const unsigned draws = view.EmblemDraws();
  view.DeleteSelected();
  EXPECT_EQ(Names(view), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(view.SelectedRow(), 0u);
  EXPECT_EQ(view.Inputs().Name, "A");
  // Deleting redraws the emblem exactly once.
  EXPECT_EQ(view.EmblemDraws(), draws + 1);
}

TEST_F(CharacterViewTest, StatFieldsKeepWhatWasTypedUnlessCutBack) {
  CharacterView view(chars, db);
  view.PrepareCharacterPage();
  view.EnterStat(CharacterView::StatField::Level, 10);
  // At level 10 the budget is 45 points above class 1's base of STR 24, INT 3 and DEX 8. Raising
  // STR from 24 to 30 spends 6 points, leaving 39.
  view.EnterStat(CharacterView::StatField::STR, 30);  // 45 free points: fits
  EXPECT_EQ(view.Inputs().STR, 30);
  EXPECT_EQ(view.Shown()->FreePoints, 39);
  // The budget caps STR + INT + DEX at 35 + 45 = 80, so DEX is cut to what remains and the input
  // then shows the stored DEX.
  view.EnterStat(CharacterView::StatField::DEX, 9999);  // cut back to the budget
  EXPECT_EQ(view.Inputs().DEX, chars.Current().DEX);
  EXPECT_EQ(view.Inputs().STR + view.Inputs().INT + view.Inputs().DEX, 80);
  EXPECT_EQ(view.Shown()->FreePoints, 0);
}

}  // namespace
}  // namespace velmora
