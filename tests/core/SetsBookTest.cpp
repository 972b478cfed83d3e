#include <gtest/gtest.h>

#include "character/StatFormulas.h"
#include "loadout/SetsBook.h"

namespace velmora {
namespace {

CharacterType Named(const std::string& name) {
  CharacterType c = DefaultCharacter();
  c.SetName(name);
  return c;
}

CharacterSets SetsNamed(std::initializer_list<const char*> names) {
  CharacterSets sets;
  for (const char* name : names) sets.Sets.push_back(NamedSet{name, Loadout{}});
  return sets;
}

// The file's sets go to the roster's characters by row, and come back by row after the roster
// changed; the file's current character's sets wait as an orphan when a saved one will be chosen.
TEST(SetsBookTest, SetsGoToTheirCharactersAndBackToTheFile) {
  Roster roster;
  roster.Append(Named("A"));
  roster.Append(Named("B"));
  RosterSets file;
  file.Saved = {SetsNamed({"a"}), SetsNamed({"b1", "b2"})};
  file.Current = SetsNamed({"draft"});
  file.CurrentRecord = Named("Черновик");
  file.Orphans = {OrphanSets{Named("Gone"), SetsNamed({"old"})}};
  SetsBook book;
  book.Take(roster, file);
  EXPECT_EQ(book.Of(roster.SavedId(1)), file.Saved[1]);
  ASSERT_EQ(book.Orphans().size(), 2u);
  EXPECT_EQ(book.Orphans()[1], (OrphanSets{Named("Черновик"), file.Current}));

  // The first character deleted, a third added: its sets are not written, the others move up.
  roster.Delete(0);
  roster.Append(Named("C"));
  book.Put(roster.SavedId(1), SetsNamed({"c"}));
  const RosterSets written = book.ForFile(roster);
  EXPECT_EQ(written.Saved, (std::vector<CharacterSets>{file.Saved[1], SetsNamed({"c"})}));
  EXPECT_TRUE(written.Current.Sets.empty());  // the current character is nobody's, and has none
  EXPECT_EQ(written.Orphans.size(), 2u);

  // With no saved character the file's current sets stay the current character's.
  Roster empty;
  SetsBook alone;
  alone.Take(empty, file);
  EXPECT_EQ(alone.Of(empty.CurrentId()), file.Current);
  EXPECT_EQ(alone.ForFile(empty).Current, file.Current);
  EXPECT_EQ(alone.Orphans().size(), 1u);
}

// The sets of a current character that was never saved outlive its place being taken; those of
// a deleted character go with it.
TEST(SetsBookTest, ACurrentCharacterReplacedKeepsItsSetsAsAnOrphan) {
  Roster roster;
  roster.Append(Named("A"));
  roster.Append(Named("B"));
  SetsBook book;
  roster.Current() = Named("Черновик");
  book.Put(roster.CurrentId(), SetsNamed({"draft"}));
  book.NoteUnsaved(roster.CurrentId(), roster.Current());
  book.Put(roster.SavedId(1), SetsNamed({"b"}));
  ASSERT_TRUE(roster.Load(0));
  ASSERT_TRUE(roster.Delete(1));
  const RosterSets written = book.ForFile(roster);
  EXPECT_EQ(written.Saved, (std::vector<CharacterSets>{CharacterSets{}}));
  ASSERT_EQ(written.Orphans.size(), 1u);
  EXPECT_EQ(written.Orphans[0], (OrphanSets{Named("Черновик"), SetsNamed({"draft"})}));
}

TEST(SetsBookTest, FreeNamesCountOn) {
  EXPECT_EQ(FreeSetName(SetsNamed({}), "Комплект"), "Комплект");
  EXPECT_EQ(FreeSetName(SetsNamed({"Комплект", "Комплект 2"}), "Комплект"), "Комплект 3");
  EXPECT_EQ(FreeSetName(SetsNamed({"Финал"}), "Комплект"), "Комплект");
  // Within 40 bytes, the stem cut before a whole letter: "Ж" is two bytes.
  const std::string forty = "x" + std::string(19, 'x') + "ЖЖЖЖЖЖЖЖЖЖ";
  ASSERT_EQ(forty.size(), 40u);
  EXPECT_EQ(FreeSetName(SetsNamed({}), "Финал", " (копия)"), "Финал (копия)");
  EXPECT_EQ(FreeSetName(SetsNamed({}), forty, " (копия)"),
            std::string(20, 'x') + "ЖЖЖ (копия)");  // 20 + 6 + 13 bytes: another Ж would not fit
  EXPECT_EQ(FreeSetName(SetsNamed({forty.c_str()}), forty), std::string(20, 'x') + "ЖЖЖЖЖЖЖЖЖ 2");
}

}  // namespace
}  // namespace velmora
