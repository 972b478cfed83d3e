/*
 * Tests the equipment search over the tables that BuildAllTables fills. Find matches the query as
 * a substring of any row's name, ignoring letter case and leading or trailing blanks, and returns
 * hits in row order as row, name, kind name and grade. FindFor adds, for a given character,
 * whether each hit can be worn and a finished result line, and can keep only wearable rows. An
 * EquipmentSearch object also holds the page's query text and its wearable-only box between calls,
 * and Results uses both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/EquipmentSearch.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// One query and the exact hits expected for it, in order; an empty list means the query must find
// nothing.
struct SearchCase {
  const char* text;
  std::vector<EquipmentHit> hits;
};

TEST(EquipmentSearchTest, FindsAnyPartOfANameInEveryKind) {
  GameDatabase db;
  BuildAllTables(db);
  const EquipmentSearch search(db);
  // Hits come back in row order, for example rows 6 then 7 for "TITANIUM great". The Martialsuit
  // run skips grade 7 (172 to 176) because armour has no grade 7. "меч" finds nothing because the
  // built tables hold no Cyrillic names.
  const SearchCase cases[] = {
      {"Bluestin Orb", {{45, "Bluestin Orb", "Orb", 5}}},
      {"TITANIUM great",
       {{6, "Titanium Great Sword", "Great Sword", 6},
        {7, "Shadowtitanium Great Sword", "Great Sword", 7}}},
      {"  gauntlet (wa) ",
       {{89, "Shineguard Gauntlet (WA)", "Armorset", 9},
        {97, "Mithril Gauntlet (WA)", "Armorset", 10}}},
      {"aRaMiD bAtTlEhElM", {{119, "Aramid Battlehelm", "Battleset", 4}}},
      {"martialsuit",
       {{152, "Martialsuit", "Martialset", 1},
        {156, "Reinforced Martialsuit", "Martialset", 2},
        {160, "Silk Martialsuit", "Martialset", 3},
        {164, "Aramid Martialsuit", "Martialset", 4},
        {168, "Bluestin Martialsuit", "Martialset", 5},
        {172, "Titanium Martialsuit", "Martialset", 6},
        {176, "Osmium Martialsuit", "Martialset", 8}}},
      {"меч", {}},
      {"Great  Sword", {}},  // the blanks inside the text count
      {"", {}},
      {"   ", {}},
  };
  // Streaming the query text into each check names the failing case.
  for (const SearchCase& c : cases) EXPECT_EQ(search.Find(c.text), c.hits) << c.text;
  // Every kind is searched: "o" is in names of all nine.
  std::vector<bool> kinds(10, false);
  // The uppercase "O" also matches the lowercase o that every kind's names contain; each hit marks
  // its row's Kind, so slot 0 stays false for a table whose kinds run 1 to 9.
  for (const EquipmentHit& hit : search.Find("O")) kinds[db.Equipment[hit.Row].Kind] = true;
  EXPECT_EQ(kinds,
            std::vector<bool>({false, true, true, true, true, true, true, true, true, true}));
}

TEST(EquipmentSearchTest, CyrillicNamesIgnoreLetterCase) {
  GameDatabase db;
  BuildAllTables(db);
  // Names are changed before the search is built so that case folding is checked on letters
  // outside ASCII.
  db.Equipment.Row(1).Name = "Ёлочный Меч";
  db.Equipment.Row(42).Name = "Сфера ЯРОСТИ";
  const EquipmentSearch search(db);
  EXPECT_EQ(search.Find("ЁЛОЧНЫЙ меч"),
            std::vector<EquipmentHit>({{1, "Ёлочный Меч", "Great Sword", 1}}));
  EXPECT_EQ(search.Find("ярост"), std::vector<EquipmentHit>({{42, "Сфера ЯРОСТИ", "Orb", 2}}));
  // Folding only maps upper to lower case, so "Ёлочный" folds to "ёлочный", which still differs
  // from "елочный".
  EXPECT_TRUE(search.Find("елочный").empty());  // е and ё are different letters
}

TEST(EquipmentSearchTest, ARowOfNoKindIsNotOffered) {
  GameDatabase db;
  BuildAllTables(db);
  // Rows 45 (Bluestin Orb) and 55 (Bluestin Crystal) get kinds outside 1 to 9, and the search must
  // then drop them even though their names still match.
  db.Equipment.Row(45).Kind = 0;
  db.Equipment.Row(55).Kind = 10;
  EXPECT_TRUE(EquipmentSearch(db).Find("Bluestin O").empty());
  EXPECT_TRUE(EquipmentSearch(db).Find("Bluestin Cr").empty());
}

TEST(EquipmentSearchTest, ResultLineNamesKindAndGrade) {
  // A result line joins the name, the kind name and "грейд" with the grade, separated by em
  // dashes.
  EXPECT_EQ(SearchLine({45, "Bluestin Orb", "Orb", 5}).SourceText(),
            "Bluestin Orb — Orb — грейд 5");
  EXPECT_EQ(SearchLine({97, "Mithril Gauntlet (WA)", "Armorset", 10}).SourceText(),
            "Mithril Gauntlet (WA) — Armorset — грейд 10");
}

// The Great Swords (rows 1 to 10) for a Warrior of level 120 with STR 312, INT 35, DEX 35: the
// first seven ask no more than that (row 7 asks 312, 35, 21), row 8 asks 438, 49, 49, row 9 the
// same from level 99, row 10 asks 540, 60, 60 from level 115.
TEST(EquipmentSearchTest, ResultsSayTheLevelAndWhetherTheCharacterCanWearIt) {
  GameDatabase db;
  BuildAllTables(db);
  const EquipmentSearch search(db);
  CharacterType warrior = DefaultCharacter();
  warrior.Level = 120;
  warrior.STR = 312;
  warrior.INT = 35;
  warrior.DEX = 35;
  // For each result, checks that Wear agrees with WhoCanWear and that Line is the SearchLine built
  // from the hit, that verdict and the wearer's class name, then returns the line texts in order.
  const auto lines = [&](const CharacterType& who, bool wearableOnly) {
    std::vector<std::string> texts;
    for (const EquipmentResult& r : search.FindFor("great sword", who, wearableOnly)) {
      EXPECT_EQ(r.Wear, WhoCanWear(db, r.Hit.Row, who)) << r.Line;
      EXPECT_EQ(r.Line, SearchLine(r.Hit, r.Wear, WearerClassName(db, who)));
      texts.push_back(r.Line.SourceText());
    }
    return texts;
  };
  const std::vector<std::string> wearable = {
      "Great Sword — Great Sword — грейд 1 — без уровня, можно надеть",
      "Iron Great Sword — Great Sword — грейд 2 — без уровня, можно надеть",
      "Damascus Great Sword — Great Sword — грейд 3 — без уровня, можно надеть",
      "Shadowsteel Great Sword — Great Sword — грейд 4 — без уровня, можно надеть",
      "Bluestin Great Sword — Great Sword — грейд 5 — без уровня, можно надеть",
      "Titanium Great Sword — Great Sword — грейд 6 — без уровня, можно надеть",
      "Shadowtitanium Great Sword — Great Sword — грейд 7 — без уровня, можно надеть"};
  std::vector<std::string> all = wearable;
  // Level 120 meets the level limits of 99 and 115, so only the stat shortfall is shown. For rows
  // 8 and 9 that is 438 − 312 = 126 STR and 49 − 35 = 14 INT and DEX; for row 10 it is 540 − 312 =
  // 228 and 60 − 35 = 25.
  all.insert(all.end(),
             {"Osmium Great Sword — Great Sword — грейд 8 — без уровня, не хватает: STR 126, "
              "INT 14, DEX 14",
              "Redosmium Great Sword — Great Sword — грейд 9 — ур. 99, не хватает: STR 126, "
              "INT 14, DEX 14",
              "Mithril Great Sword — Great Sword — грейд 10 — ур. 115, не хватает: STR 228, "
              "INT 25, DEX 25"});
  EXPECT_EQ(lines(warrior, false), all);
  EXPECT_EQ(lines(warrior, true), wearable);

  // A Wizard can use none of them; the filter leaves nothing.
  CharacterType wizard = warrior;
  // With class 3 every row is listed when the box is off, but each one carries a "не для" verdict,
  // so the filter drops all ten.
  wizard.Class = 3;
  const std::vector<std::string> forWizard = lines(wizard, false);
  ASSERT_EQ(forWizard.size(), 10u);
  EXPECT_EQ(forWizard.back(),
            "Mithril Great Sword — Great Sword — грейд 10 — ур. 115, не для Wizard");
  EXPECT_TRUE(lines(wizard, true).empty());
  // An empty query gives no results through FindFor either, whatever the character.
  EXPECT_TRUE(search.FindFor("", warrior, false).empty());
}

// The page's search as the field and the box left it.
TEST(EquipmentSearchTest, HoldsTheTextAndTheBox) {
  GameDatabase db;
  BuildAllTables(db);
  EquipmentSearch search(db);
  CharacterType warrior = DefaultCharacter();
  // These stats are exactly row 1's requirement of 26, 3, 3, so only the grade-1 sword can be
  // worn, because meeting a requirement exactly is enough.
  warrior.STR = 26;
  warrior.INT = 3;
  warrior.DEX = 3;
  // Before any text is set, the held query finds nothing.
  EXPECT_TRUE(search.Results(warrior).empty());
  search.SetText("GREAT SWORD");
  // The uppercase text still finds all ten Great Sword rows, since matching ignores case.
  EXPECT_EQ(search.Results(warrior).size(), 10u);
  search.SetWearableOnly(true);
  EXPECT_TRUE(search.WearableOnly());
  const std::vector<EquipmentResult> found = search.Results(warrior);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().Hit.Row, 1);
  // Text returns the query as it was set, not in its folded form.
  EXPECT_EQ(search.Text(), "GREAT SWORD");
}

}  // namespace
}  // namespace velmora
