/*
 * Exercises ViewHistory as a back and forward list of at most twenty entries. The tests read its
 * public HistoryPos, HistoryEnd and History array (used from index 1) alongside Back, Forward,
 * CanGoBack, CanGoForward and Progress.
 */
#include <gtest/gtest.h>

#include "equipment/ViewHistory.h"

namespace velmora {
namespace {

// Deriving the flag and the upgrade from the item makes entries differ in more than one field.
// Item 3 gives upgrade 3 with extenders off, and item 10 gives upgrade 2 with extenders on.
HistoryEntry Entry(std::uint16_t item) {
  HistoryEntry e;
  e.Kind = 1;
  e.Item = item;
  e.ExtendersEnabled = item % 2 == 0;
  e.State.Upgrade = static_cast<std::uint8_t>(item % 8);
  return e;
}

TEST(ViewHistory, StartsEmpty) {
  ViewHistory h;
  EXPECT_EQ(h.HistoryPos, 0);
  EXPECT_EQ(h.HistoryEnd, 0);
  EXPECT_EQ(h.Progress(), 0);
  EXPECT_EQ(h.Back(), nullptr);
  EXPECT_EQ(h.Forward(), nullptr);
}

TEST(ViewHistory, KeepsTheLastTwenty) {
  ViewHistory h;
  for (std::uint16_t item = 1; item <= 25; ++item) h.AddToHistory(Entry(item));
  EXPECT_EQ(h.HistoryPos, 20);
  EXPECT_EQ(h.HistoryEnd, 20);
  EXPECT_EQ(h.Progress(), 20);
  EXPECT_TRUE(h.CanGoBack());
  EXPECT_FALSE(h.CanGoForward());
  // After 25 additions, slot i holds item i + 5: items 1 to 5 were dropped, and slot 1 holds item
  // 6.
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(h.History[i], Entry(static_cast<std::uint16_t>(i + 5)));
}

TEST(ViewHistory, BackAndForward) {
  ViewHistory h;
  for (std::uint16_t item = 1; item <= 3; ++item) h.AddToHistory(Entry(item));
  const HistoryEntry* e = h.Back();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(*e, Entry(2));
  EXPECT_TRUE(h.CanGoForward());
  EXPECT_EQ(*h.Back(), Entry(1));
  EXPECT_FALSE(h.CanGoBack());
  EXPECT_EQ(h.Back(), nullptr);
  EXPECT_EQ(h.HistoryPos, 1);
  EXPECT_EQ(*h.Forward(), Entry(2));
  EXPECT_EQ(*h.Forward(), Entry(3));
  EXPECT_FALSE(h.CanGoForward());
  EXPECT_EQ(h.Forward(), nullptr);  // never past the last valid entry
  EXPECT_EQ(h.HistoryPos, 3);
  EXPECT_EQ(h.Progress(), 3);  // the bar counts entries, not the one shown
}

// After five additions and two steps back, the position is 3. The new entry goes into slot 4 and
// the end moves to 4, so item 5 can no longer be reached.
TEST(ViewHistory, ANewViewAfterGoingBackCutsTheLaterOnes) {
  ViewHistory h;
  for (std::uint16_t item = 1; item <= 5; ++item) h.AddToHistory(Entry(item));
  h.Back();
  h.Back();
  h.AddToHistory(Entry(9));
  EXPECT_EQ(h.HistoryPos, 4);
  EXPECT_EQ(h.HistoryEnd, 4);
  EXPECT_EQ(h.Progress(), 4);
  EXPECT_EQ(h.History[4], Entry(9));
  EXPECT_FALSE(h.CanGoForward());
  EXPECT_EQ(h.Forward(), nullptr);
}

// A full history after one step back sits at 19. The new entry replaces item 20 in slot 20 and
// nothing shifts, so slot 1 still holds item 1.
TEST(ViewHistory, AFullHistoryAfterGoingBackKeepsItsOldest) {
  ViewHistory h;
  for (std::uint16_t item = 1; item <= 20; ++item) h.AddToHistory(Entry(item));
  h.Back();
  h.AddToHistory(Entry(99));
  EXPECT_EQ(h.HistoryPos, 20);
  EXPECT_EQ(h.History[1], Entry(1));
  EXPECT_EQ(h.History[20], Entry(99));
}

}  // namespace
}  // namespace velmora
