/*
 * Checks the equipment, class and item tables that the three builders put into a shared
 * GameDatabase. The tables are one-based: slot 0 and any slot past the highest read as an empty
 * row. The 192 equipment rows are sorted by kind and then grade, with ten weapon rows for each of
 * kinds 1 to 6 and 44 armour rows for each of kinds 7 to 9. The fixture's helpers rebuild row
 * groups, class variants, exact-name lookup and catalyst matching from the table itself, so that
 * each test can compare the data against those rules. TellingRow lists exact values for a sample
 * of rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

// Kinds 7 to 9 are the armour sets; kinds 1 to 6 are weapons.
bool IsArmour(int kind) { return kind >= 7 && kind <= 9; }

// Abbreviation of a character class (row of CharacterClassType) in armour variant names.
std::string ClassTag(int characterClass) {
  // The tag for codes 1 to 6. Any other code gives an empty tag, so a suffix built from it would
  // read " ()".
  switch (characterClass) {
    case 1:
      return "WA";
    case 2:
      return "BL";
    case 3:
      return "WI";
    case 4:
      return "FA";
    case 5:
      return "FS";
    case 6:
      return "FB";
    default:
      return "";
  }
}

// Both helpers read one requirement group of three values (one-based); AllZero marks a class that
// has no requirement on the row.
bool AllZero(const OneBased<std::uint16_t, 3>& req) {
  return std::all_of(req.begin(), req.end(), [](std::uint16_t v) { return v == 0; });
}
bool AllPositive(const OneBased<std::uint16_t, 3>& req) {
  return std::all_of(req.begin(), req.end(), [](std::uint16_t v) { return v > 0; });
}

// When there is no blank, find gives npos and substr returns the whole name, so a one-word name is
// its own first word.
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

class EquipmentTable : public ::testing::Test {
 protected:
  // Runs before every test, so each test sees the tables as the three builders leave them.
  void SetUp() override {
    BuildClassTable(tables);
    BuildEquipmentTable(tables);
    BuildItemTable(tables);
  }

  static const Table<EquipmentType>& Eq() { return tables.Equipment; }

  // Scans slots 1 to HighSlot inclusive, so the rows come back in table order.
  static std::vector<std::size_t> RowsOfKind(int kind) {
    std::vector<std::size_t> rows;
    for (std::size_t r = 1; r <= Eq().HighSlot(); ++r)
      if (Eq()[r].Kind == kind) rows.push_back(r);
    return rows;
  }

  static std::vector<std::size_t> RowsOf(int kind, int grade) {
    std::vector<std::size_t> rows;
    for (std::size_t r : RowsOfKind(kind))
      if (Eq()[r].Grade == grade) rows.push_back(r);
    return rows;
  }

  // 0 for a row both classes may wear, else the class (1 or 2) of an armour variant:
  // the first four rows of an armour grade 9 or 10 belong to the first class.
  static int VariantOf(std::size_t row) {
    const EquipmentType& e = Eq()[row];
    if (!IsArmour(e.Kind) || e.Grade < 9) return 0;
    const std::vector<std::size_t> rows = RowsOf(e.Kind, e.Grade);
    const auto pos = std::find(rows.begin(), rows.end(), row) - rows.begin();
    return pos < 4 ? 1 : 2;
  }

  // The first row with exactly this name, as the tree finds it; 0 when there is none.
  static std::size_t FindByName(const std::string& name) {
    for (std::size_t r = 1; r <= Eq().HighSlot(); ++r)
      if (Eq()[r].Name == name) return r;
    return 0;
  }

  // Catalyst rule for a catalyst part code and the viewed item's grade.
  static std::vector<std::string> Catalysts(int part, int grade) {
    std::vector<std::string> names;
    for (std::size_t r = 1; r <= Eq().HighSlot(); ++r) {
      const EquipmentType& e = Eq()[r];
      if (e.Part != part) continue;
      const int reach = e.Kind < 7 ? 2 : 1;
      if (e.Grade <= grade && grade <= e.Grade + reach) names.push_back(e.Name);
    }
    return names;
  }
};

TEST_F(EquipmentTable, SlotCountsAndHighestSlots) {
  // SlotCount includes slot 0 and HighSlot is the last filled index, so 192 rows need 193 slots.
  // The item table has only slot 0, and a loop from 1 to HighSlot must not run even once.
  EXPECT_EQ(Eq().SlotCount(), 193u);
  EXPECT_EQ(Eq().HighSlot(), 192u);
  EXPECT_EQ(tables.Classes.SlotCount(), 10u);
  EXPECT_EQ(tables.Classes.HighSlot(), 9u);
  EXPECT_EQ(tables.Items.SlotCount(), 1u);
  EXPECT_EQ(tables.Items.HighSlot(), 0u);
  int itemLoops = 0;
  for (std::size_t r = 1; r <= tables.Items.HighSlot(); ++r) ++itemLoops;
  EXPECT_EQ(itemLoops, 0);
}

TEST_F(EquipmentTable, SlotZeroIsEmpty) {
  // Slot 0 and indices past the end (193, 1000) must all read as a default, empty row rather than
  // real data.
  for (std::size_t r : {std::size_t{0}, std::size_t{193}, std::size_t{1000}}) {
    const EquipmentType& e = Eq()[r];
    EXPECT_TRUE(e.Name.empty()) << r;
    EXPECT_TRUE(e.Description.empty()) << r;
    EXPECT_TRUE(e.Picture.empty()) << r;
    EXPECT_EQ(e.Kind, 0) << r;
    EXPECT_EQ(e.Part, 0) << r;
    EXPECT_EQ(e.Grade, 0) << r;
    EXPECT_EQ(e.MinLevel, 0) << r;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.Stat[i], 0) << r;
    EXPECT_TRUE(AllZero(e.Req[1]) && AllZero(e.Req[2])) << r;
  }

  // Slot 0 of the class table is empty too, including both requirement steps and both ForClass
  // entries.
  const ClassType& c = tables.Classes[0];
  EXPECT_TRUE(c.Name.empty());
  EXPECT_TRUE(c.Description.empty());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(c.StatName[i].empty());
    EXPECT_EQ(c.StatStep[i], 0);
    EXPECT_EQ(c.ReqStep[1][i], 0);
    EXPECT_EQ(c.ReqStep[2][i], 0);
  }
  EXPECT_EQ(c.ForClass[1], 0);
  EXPECT_EQ(c.ForClass[2], 0);

  const ItemType& item = tables.Items[0];
  EXPECT_TRUE(item.Name.empty());
  EXPECT_TRUE(item.Description.empty());
  EXPECT_TRUE(item.Picture.empty());
}

TEST_F(EquipmentTable, EveryRowIsFilledWithinItsRanges) {
  for (std::size_t r = 1; r <= Eq().HighSlot(); ++r) {
    const EquipmentType& e = Eq()[r];
    EXPECT_FALSE(e.Name.empty()) << r;
    // 26 characters is the longest name, which is the length of row 7.
    EXPECT_LE(e.Name.size(), 26u) << e.Name;
    EXPECT_GE(e.Kind, 1) << e.Name;
    EXPECT_LE(e.Kind, 9) << e.Name;
    EXPECT_GE(e.Grade, 1) << e.Name;
    EXPECT_LE(e.Grade, 10) << e.Name;
    EXPECT_FALSE(e.Picture.empty()) << e.Name;
  }
}

TEST_F(EquipmentTable, NamesAreUnique) {
  std::set<std::string> names;
  for (std::size_t r = 1; r <= Eq().HighSlot(); ++r)
    EXPECT_TRUE(names.insert(Eq()[r].Name).second) << "duplicate " << Eq()[r].Name;
}

TEST_F(EquipmentTable, KindsInOrderAndGradesRisingWithinAKind) {
  for (std::size_t r = 2; r <= Eq().HighSlot(); ++r) {
    const EquipmentType& prev = Eq()[r - 1];
    const EquipmentType& e = Eq()[r];
    // ASSERT stops the test at the first kind that goes down, because the grade checks after it
    // would mean nothing.
    ASSERT_GE(e.Kind, prev.Kind) << e.Name;
    if (e.Kind == prev.Kind) {
      EXPECT_GE(e.Grade, prev.Grade) << e.Name;
    }
  }
  EXPECT_EQ(Eq()[1].Kind, 1);
  EXPECT_EQ(Eq()[192].Kind, 9);
  for (int kind = 1; kind <= 9; ++kind) EXPECT_FALSE(RowsOfKind(kind).empty()) << kind;
}

TEST_F(EquipmentTable, WeaponKindsHaveOneRowPerGrade) {
  for (int kind = 1; kind <= 6; ++kind) {
    const std::vector<std::size_t> rows = RowsOfKind(kind);
    ASSERT_EQ(rows.size(), 10u) << kind;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Kind k fills rows (k−1)·10+1 to k·10; for example, the Orbs (kind 5) are rows 41 to 50,
      // and grade i+1 sits at the i-th of them.
      EXPECT_EQ(rows[i], static_cast<std::size_t>((kind - 1) * 10) + i + 1);
      EXPECT_EQ(Eq()[rows[i]].Grade, i + 1) << Eq()[rows[i]].Name;
    }
  }
}

TEST_F(EquipmentTable, ArmourKindsHaveFourPartsPerGradeAndTwoVariantsAtGrades9And10) {
  struct GradePart {
    int grade, part;
    bool operator==(const GradePart&) const = default;
  };
  std::vector<GradePart> expected;
  // Armour skips grade 7, and grades 9 and 10 hold two class sets. That gives 7 × 4 + 2 × 2 × 4 =
  // 44 rows, each with parts 1 to 4 in order.
  for (int grade : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
    const int sets = grade >= 9 ? 2 : 1;
    for (int set = 0; set < sets; ++set)
      for (int part = 1; part <= 4; ++part) expected.push_back({grade, part});
  }
  ASSERT_EQ(expected.size(), 44u);
  for (int kind = 7; kind <= 9; ++kind) {
    const std::vector<std::size_t> rows = RowsOfKind(kind);
    ASSERT_EQ(rows.size(), 44u) << kind;
    // Kinds 7, 8 and 9 start at rows 61, 105 and 149, and kind 9 ends at 149 + 43 = 192.
    EXPECT_EQ(rows.front(), static_cast<std::size_t>(61 + (kind - 7) * 44));
    EXPECT_EQ(rows.back() - rows.front(), 43u);  // contiguous
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const EquipmentType& e = Eq()[rows[i]];
      EXPECT_NE(e.Grade, 7) << e.Name;
      EXPECT_TRUE((GradePart{e.Grade, e.Part} == expected[i])) << e.Name;
    }
  }
}

TEST_F(EquipmentTable, VariantNamesEndInTheirClassAbbreviation) {
  for (std::size_t r = 1; r <= Eq().HighSlot(); ++r) {
    const EquipmentType& e = Eq()[r];
    const int variant = VariantOf(r);
    if (variant == 0) {
      EXPECT_EQ(e.Name.find('('), std::string::npos) << e.Name;
      continue;
    }
    // ForClass on the class row numbered by the equipment kind gives the character class for that
    // variant. For kind 7, variant 1 has to end in " (WA)" and variant 2 in " (FS)", as rows 89
    // and 93 show.
    const std::string suffix = " (" + ClassTag(tables.Classes[e.Kind].ForClass[variant]) + ")";
    ASSERT_GT(e.Name.size(), suffix.size());
    EXPECT_EQ(e.Name.substr(e.Name.size() - suffix.size()), suffix) << e.Name;
  }
}

TEST_F(EquipmentTable, PartCodesByKind) {
  for (std::size_t r = 1; r <= Eq().HighSlot(); ++r) {
    const EquipmentType& e = Eq()[r];
    if (IsArmour(e.Kind)) {
      EXPECT_GE(e.Part, 1) << e.Name;
      EXPECT_LE(e.Part, 4) << e.Name;
    } else {
      // Weapon part codes pair up the kinds: (kind − 1) / 2 is 0, 0, 1, 1, 2, 2.
      EXPECT_EQ(e.Part, 5 + (e.Kind - 1) / 2) << e.Name;  // 5, 5, 6, 6, 7, 7
    }
  }
}

TEST_F(EquipmentTable, RequirementsFollowTheClassesOfTheRow) {
  for (std::size_t r = 1; r <= Eq().HighSlot(); ++r) {
    const EquipmentType& e = Eq()[r];
    const int variant = VariantOf(r);
    // 3 − variant picks the other class, so a variant row has only its own requirement group
    // filled.
    if (variant != 0) {
      EXPECT_TRUE(AllPositive(e.Req[variant])) << e.Name;
      EXPECT_TRUE(AllZero(e.Req[3 - variant])) << e.Name;
    } else if (e.Kind <= 2) {
      EXPECT_TRUE(AllPositive(e.Req[1])) << e.Name;
      EXPECT_TRUE(AllZero(e.Req[2])) << e.Name;
      EXPECT_EQ(tables.Classes[e.Kind].ForClass[2], 0);
    } else {
      EXPECT_TRUE(AllPositive(e.Req[1]) && AllPositive(e.Req[2])) << e.Name;
    }
  }
}

TEST_F(EquipmentTable, MinLevelByGrade) {
  for (std::size_t r = 1; r <= Eq().HighSlot(); ++r) {
    const EquipmentType& e = Eq()[r];
    // Grade 10 requires level 115, grade 9 requires level 99, and every lower grade has no level
    // limit.
    const int expected = e.Grade == 10 ? 115 : e.Grade == 9 ? 99 : 0;
    EXPECT_EQ(e.MinLevel, expected) << e.Name;
  }
}

TEST_F(EquipmentTable, PartsOfAnArmourGradeShareDefenseButNotRequirements) {
  for (int kind = 7; kind <= 9; ++kind) {
    for (int grade = 1; grade <= 10; ++grade) {
      const std::vector<std::size_t> rows = RowsOf(kind, grade);
      if (rows.empty()) continue;
      const EquipmentType& first = Eq()[rows.front()];
      // The first row of each grade stands for the whole grade, since every part of that grade
      // must match its two defence stats.
      EXPECT_GT(first.Stat[1], 0) << first.Name;
      EXPECT_GT(first.Stat[2], 0) << first.Name;
      for (std::size_t r : rows) {
        const EquipmentType& e = Eq()[r];
        EXPECT_EQ(e.Stat[1], first.Stat[1]) << e.Name;
        EXPECT_EQ(e.Stat[2], first.Stat[2]) << e.Name;
        EXPECT_EQ(e.Stat[3], 0) << e.Name;
      }
      // Within one set (or one class's variants) no two parts ask for the same.
      for (std::size_t a = 0; a < rows.size(); ++a) {
        for (std::size_t b = a + 1; b < rows.size(); ++b) {
          // Rows of different class variants may ask for the same values; only rows of the same
          // set are compared, as whole requirement arrays.
          if (VariantOf(rows[a]) != VariantOf(rows[b])) continue;
          EXPECT_NE(Eq()[rows[a]].Req, Eq()[rows[b]].Req)
              << Eq()[rows[a]].Name << " / " << Eq()[rows[b]].Name;
        }
      }
    }
  }
}

TEST_F(EquipmentTable, ArmourGradesShareAFirstWordThatFindsTheirGrade) {
  for (int kind = 7; kind <= 9; ++kind) {
    // Starts at grade 2 because grade-1 names are single words such as "Armourgloves", so they
    // share no first word.
    for (int grade = 2; grade <= 10; ++grade) {
      const std::vector<std::size_t> rows = RowsOf(kind, grade);
      if (rows.empty()) continue;
      const std::string group = FirstWord(Eq()[rows.front()].Name);
      for (std::size_t r : rows) {
        ASSERT_NE(Eq()[r].Name.find(' '), std::string::npos) << Eq()[r].Name;
        EXPECT_EQ(FirstWord(Eq()[r].Name), group) << Eq()[r].Name;
      }
      // The tree's group node finds its grade from the first name of the kind that begins
      // with the group text.
      for (std::size_t r : RowsOfKind(kind)) {
        // The first name in the kind that starts with the group text must belong to that group's
        // grade. For example, "Iron" must not first match a row of another grade.
        if (Eq()[r].Name.compare(0, group.size(), group) == 0) {
          EXPECT_EQ(Eq()[r].Grade, grade) << group;
          break;
        }
      }
    }
  }
}

TEST_F(EquipmentTable, PictureCodesByKindAndGrade) {
  // A picture code is the kind code plus a grade number. Weapons use "05+" and "06+" for grades 7
  // and 9. Armour has an empty entry at grade 7 because no armour row has that grade.
  const char* const kCodes[] = {"GS", "DK", "BL", "KT", "OB", "CS", "AM", "BT", "MT"};
  const char* const kWeaponNumbers[] = {"00", "01",  "02", "03",  "04",
                                        "05", "05+", "06", "06+", "07"};
  const char* const kArmourNumbers[] = {"00", "01", "02", "03", "04", "05", "", "06", "07", "08"};
  for (std::size_t r = 1; r <= Eq().HighSlot(); ++r) {
    const EquipmentType& e = Eq()[r];
    const char* number =
        IsArmour(e.Kind) ? kArmourNumbers[e.Grade - 1] : kWeaponNumbers[e.Grade - 1];
    EXPECT_EQ(e.Picture, std::string(kCodes[e.Kind - 1]) + number) << e.Name;
  }
}

TEST_F(EquipmentTable, ValuesRiseWithGradeWithinAKindAndPart) {
  for (int kind = 1; kind <= 9; ++kind) {
    for (int part = 1; part <= 7; ++part) {
      const EquipmentType* prev = nullptr;
      for (std::size_t r : RowsOfKind(kind)) {
        const EquipmentType& e = Eq()[r];
        if (e.Part != part) continue;
        // prev moves on with every row of the part, including rows of the same grade (the class
        // variants), but stats are compared only when the grade goes up. Stat 3 may stay level, as
        // it does at 0 for armour.
        if (prev != nullptr && e.Grade > prev->Grade) {
          EXPECT_GT(e.Stat[1], prev->Stat[1]) << e.Name;
          EXPECT_GT(e.Stat[2], prev->Stat[2]) << e.Name;
          EXPECT_GE(e.Stat[3], prev->Stat[3]) << e.Name;
        }
        prev = &e;
      }
    }
  }
}

// An expected row for TellingRowsAreExact. Its arrays are zero-based, while the table's Stat and
// Req are one-based.
struct TellingRow {
  std::size_t row;
  const char* name;
  int kind, part, grade;
  std::uint16_t stat[3];
  std::uint16_t minLevel;
  std::uint16_t req[2][3];
};

// The numeric columns of the telling rows.
constexpr TellingRow kTellingRows[] = {
    {1, "Great Sword", 1, 5, 1, {6, 4, 8}, 0, {{26, 3, 3}, {0, 0, 0}}},
    {2, "Iron Great Sword", 1, 5, 2, {30, 15, 102}, 0, {{74, 8, 8}, {0, 0, 0}}},
    {3, "Damascus Great Sword", 1, 5, 3, {54, 27, 198}, 0, {{129, 14, 14}, {0, 0, 0}}},
    {4, "Shadowsteel Great Sword", 1, 5, 4, {78, 38, 292}, 0, {{187, 21, 21}, {0, 0, 0}}},
    {5, "Bluestin Great Sword", 1, 5, 5, {102, 50, 388}, 0, {{248, 28, 28}, {0, 0, 0}}},
    {6, "Titanium Great Sword", 1, 5, 6, {126, 62, 484}, 0, {{312, 35, 35}, {0, 0, 0}}},
    {7, "Shadowtitanium Great Sword", 1, 5, 7, {150, 73, 579}, 0, {{312, 35, 21}, {0, 0, 0}}},
    {8, "Osmium Great Sword", 1, 5, 8, {174, 85, 674}, 0, {{438, 49, 49}, {0, 0, 0}}},
    {9, "Redosmium Great Sword", 1, 5, 9, {198, 97, 770}, 99, {{438, 49, 49}, {0, 0, 0}}},
    {10, "Mithril Great Sword", 1, 5, 10, {222, 109, 866}, 115, {{540, 60, 60}, {0, 0, 0}}},
    {11, "Daikatana", 2, 5, 1, {6, 4, 8}, 0, {{20, 3, 9}, {0, 0, 0}}},
    {20, "Mithril Daikatana", 2, 5, 10, {219, 112, 872}, 115, {{420, 60, 180}, {0, 0, 0}}},
    {21, "Blade", 3, 6, 1, {3, 3, 4}, 0, {{17, 3, 12}, {15, 12, 6}}},
    {30, "Mithril Blade", 3, 6, 10, {111, 103, 433}, 115, {{360, 60, 240}, {300, 240, 120}}},
    {31, "Katana", 4, 6, 1, {3, 3, 4}, 0, {{12, 3, 17}, {12, 9, 12}}},
    {40, "Mithril Katana", 4, 6, 10, {109, 106, 436}, 115, {{240, 60, 360}, {240, 180, 240}}},
    {41, "Crude Orb", 5, 7, 1, {2, 4, 4}, 0, {{3, 23, 6}, {9, 12, 12}}},
    {50, "Mithril Orb", 5, 7, 10, {103, 112, 431}, 115, {{60, 480, 120}, {180, 240, 240}}},
    {51, "Crude Crystal", 6, 7, 1, {2, 4, 4}, 0, {{12, 12, 9}, {6, 17, 9}}},
    {60, "Mithril Crystal", 6, 7, 10, {105, 109, 431}, 115, {{240, 240, 180}, {120, 360, 180}}},
    {61, "Armourgloves", 7, 1, 1, {2, 2, 0}, 0, {{23, 3, 6}, {15, 12, 6}}},
    {62, "Armourboots", 7, 2, 1, {2, 2, 0}, 0, {{30, 4, 7}, {19, 15, 7}}},
    {63, "Armourhelm", 7, 3, 1, {2, 2, 0}, 0, {{36, 5, 9}, {23, 18, 9}}},
    {64, "Armoursuit", 7, 4, 1, {2, 2, 0}, 0, {{43, 5, 11}, {27, 21, 11}}},
    {89, "Shineguard Gauntlet (WA)", 7, 1, 9, {80, 99, 0}, 99, {{367, 46, 92}, {0, 0, 0}}},
    {93, "Shineguard Gauntlet (FS)", 7, 1, 9, {80, 99, 0}, 99, {{0, 0, 0}, {230, 184, 92}}},
    {97, "Mithril Gauntlet (WA)", 7, 1, 10, {98, 121, 0}, 115, {{505, 63, 126}, {0, 0, 0}}},
    {101, "Mithril Gauntlet (FS)", 7, 1, 10, {98, 121, 0}, 115, {{0, 0, 0}, {316, 253, 126}}},
    {105, "Battlegloves", 8, 1, 1, {2, 3, 0}, 0, {{12, 12, 9}, {6, 15, 12}}},
    {148, "Mithril Coat (FA)", 8, 4, 10, {90, 135, 0}, 115, {{0, 0, 0}, {138, 346, 277}}},
    {149, "Martialgloves", 9, 1, 1, {2, 4, 0}, 0, {{15, 3, 15}, {3, 26, 3}}},
    {192, "Mithril Suit (WI)", 9, 4, 10, {82, 171, 0}, 115, {{0, 0, 0}, {63, 623, 63}}},
};

TEST_F(EquipmentTable, TellingRowsAreExact) {
  for (const TellingRow& t : kTellingRows) {
    const EquipmentType& e = Eq()[t.row];
    SCOPED_TRACE(t.name);
    EXPECT_EQ(e.Name, t.name);
    EXPECT_EQ(e.Kind, t.kind);
    EXPECT_EQ(e.Part, t.part);
    EXPECT_EQ(e.Grade, t.grade);
    // i − 1 turns the table's one-based stat index into this array's zero-based one; requirements
    // below do the same for both class and stat.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.Stat[i], t.stat[i - 1]) << "Stat " << i;
    EXPECT_EQ(e.MinLevel, t.minLevel);
    for (int c = 1; c <= 2; ++c)
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.Req[c][i], t.req[c - 1][i - 1]) << c << "/" << i;
  }
}

TEST_F(EquipmentTable, NameLookupIsExactAndCaseSensitive) {
  // Row 7's name is exactly 26 characters, the longest in the table, and any change of case or a
  // missing last letter must fail to match.
  EXPECT_EQ(FindByName("Shadowtitanium Great Sword"), 7u);
  EXPECT_EQ(Eq()[7].Name.size(), 26u);
  EXPECT_EQ(FindByName("Shadowtitanium great sword"), 0u);
  EXPECT_EQ(FindByName("SHADOWTITANIUM GREAT SWORD"), 0u);
  EXPECT_EQ(FindByName("Shadowtitanium Great Swor"), 0u);
  EXPECT_EQ(FindByName(""), 0u);
  std::size_t longest = 0;
  for (std::size_t r = 1; r <= Eq().HighSlot(); ++r)
    longest = std::max(longest, Eq()[r].Name.size());
  EXPECT_EQ(longest, 26u);
}

TEST_F(EquipmentTable, ArmourSetDescriptions) {
  for (int kind = 7; kind <= 9; ++kind) {
    for (int grade = 1; grade <= 10; ++grade) {
      const std::vector<std::size_t> rows = RowsOf(kind, grade);
      for (std::size_t r : rows) {
        const EquipmentType& e = Eq()[r];
        // Grade-10 armour has no description. Lower grades share one description per grade. Grade
        // 9 takes the text of its variant's first row, which is rows[0] for the first class and
        // rows[4] for the second.
        if (grade == 10) {
          EXPECT_TRUE(e.Description.empty()) << e.Name;
        } else if (grade < 9) {
          EXPECT_FALSE(e.Description.empty()) << e.Name;
          EXPECT_EQ(e.Description, Eq()[rows.front()].Description) << e.Name;
        } else {
          EXPECT_EQ(e.Description, Eq()[rows[VariantOf(r) == 1 ? 0 : 4]].Description) << e.Name;
        }
      }
    }
  }
  struct Grade9 {
    std::size_t firstClassRow;
    const char* first;
    const char* second;
  };
  const Grade9 kGrade9[] = {
      {89, "Warrior's armor set made with high-quality metal that is rarely found in Midreth.",
       "Force Shielder's armor set made with high-quality metal that is rarely found in "
       "Midreth."},
      {133,
       "Force Blader's revolutionary armor set which is the fruitful result of Pastur's highest "
       "textile technology. Only small numbers of the suit set are produced.",
       "Force Archer's revolutionary armor set which is the fruitful result of Pastur's highest "
       "textile technology. Only small numbers of the suit set are produced."},
      {177,
       "Beautifully ornate yet functional armor that is known as \"the masterpiece for "
       "Bladers\".",
       "Beautifully ornate yet functional armor that is known as \"the masterpiece for "
       "Wizards\"."},
  };
  for (const Grade9& g : kGrade9) {
    // These rows must be the first-class start of a grade-9 group, so that row + 4 is the second
    // class's first row.
    ASSERT_EQ(Eq()[g.firstClassRow].Grade, 9);
    ASSERT_EQ(VariantOf(g.firstClassRow), 1);
    EXPECT_EQ(Eq()[g.firstClassRow].Description, g.first);
    EXPECT_EQ(Eq()[g.firstClassRow + 4].Description, g.second);
  }
  // Row 177's text holds exactly two double quotes, so the escaped quote marks must survive the
  // build.
  EXPECT_EQ(std::count(Eq()[177].Description.begin(), Eq()[177].Description.end(), '"'), 2);
  EXPECT_EQ(Eq()[61].Description, "Basic armor set for combat trainees in Midreth.");
  EXPECT_EQ(RowsOf(8, 8).size(), 4u);
  // Grade 8 of kinds 8 and 9 share one description, and each of those grades has just four rows.
  EXPECT_EQ(Eq()[RowsOf(8, 8).front()].Description, Eq()[RowsOf(9, 8).front()].Description);
}

TEST_F(EquipmentTable, WeaponsCarryOneSentenceEach) {
  std::set<std::string> texts;
  // Rows 1 to 60 are the six weapon kinds.
  for (std::size_t r = 1; r <= 60; ++r) {
    const std::string& d = Eq()[r].Description;
    ASSERT_FALSE(d.empty()) << Eq()[r].Name;
    EXPECT_EQ(d.back(), '.') << Eq()[r].Name;
    // A text with no ". " inside and a final '.' is one sentence, and no two weapons may share
    // one.
    EXPECT_EQ(d.find(". "), std::string::npos) << Eq()[r].Name;
    EXPECT_TRUE(texts.insert(d).second) << Eq()[r].Name;
  }
}

TEST_F(EquipmentTable, CatalystHelmsOfAGrade5Item) {
  const std::vector<std::string> expected = {"Shadowsteel Armourhelm", "Bluestin Armourhelm",
                                             "Aramid Battlehelm",      "Bluestin Battlehelm",
                                             "Aramid Martialhelm",     "Bluestin Martialhelm"};
  // For each of kinds 7, 8 and 9 in turn, the grade-4 and grade-5 helms appear in table order.
  EXPECT_EQ(Catalysts(3, 5), expected);
  // Weapons reach two grades up: Titanium to Osmium (grades 6 to 8) serve a grade-8 item.
  const std::vector<std::string> twoHanded = Catalysts(5, 8);
  // The part-5 weapons are Great Swords and Daikatanas; grades 6 to 8 of each give 3 + 3 = 6, and
  // the first of them is row 6.
  EXPECT_EQ(twoHanded.size(), 6u);
  EXPECT_EQ(twoHanded.front(), "Titanium Great Sword");
}

}  // namespace
}  // namespace velmora
