#include <gtest/gtest.h>

#include "gamedb/Phrase.h"

namespace velmora {
namespace {

// Arguments go in once, in one pass: a player's name that reads "%2" stays as typed.
TEST(PhraseTest, ArgumentsGoInOnceAndStayAsTheyAre) {
  const Phrase p = Say("Test", "%1 наденет комплект с уровня %2.").Arg("Вася %2").Arg(115);
  EXPECT_EQ(p.SourceText(), "Вася %2 наденет комплект с уровня 115.");
  EXPECT_EQ(FillArgs("%2, %1, %3, 100%", {"a", "b"}), "b, a, %3, 100%");
}

// The count stands for %n in the source text; a nested phrase is filled in its turn.
TEST(PhraseTest, CountAndNestedPhrases) {
  const Phrase p = SayN("Test", "В тексте %n кодов %1.").Count(3).Arg(Say("Test", "предмета"));
  EXPECT_EQ(p.SourceText(), "В тексте 3 кодов предмета.");
  EXPECT_TRUE(p.Counted());
  EXPECT_EQ(p.N(), 3);
  EXPECT_EQ(p.Args().front(), Say("Test", "предмета"));
  EXPECT_NE(p.Args().front(), Phrase::Plain("предмета"));
  EXPECT_EQ(Phrase::Plain("Orb").SourceText(), "Orb");
}

}  // namespace
}  // namespace velmora
