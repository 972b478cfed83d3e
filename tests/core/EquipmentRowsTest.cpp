/*
 * Checks the 192-row equipment table that BuildEquipmentTable puts into a file-wide GameDatabase
 * against constant expected rows. Every row is checked for its name, kind, part, grade, picture
 * and minimum level. The one-class armour variants are checked for their class requirements, and
 * every armour row for the set description it carries. The fixture builds the table before each
 * test and releases it after, so each of the three tests reads one build. The expected arrays
 * count from 0, while the table is indexed by row number from 1. kSetDescriptions is looked up by
 * kind and grade rather than by row.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

// This file's own tables, built by its tests.
GameDatabase tables;

// Every test body runs after SetUp has built the equipment table into the file-wide tables and
// before TearDown releases it. The tests read tables.Equipment directly rather than through the
// fixture.
class EquipmentRows : public ::testing::Test {
 protected:
  void SetUp() override { BuildEquipmentTable(tables); }
  void TearDown() override { ReleaseTables(tables); }
};

// One expected equipment row. row is the 1-based table index to read, and in kEquipmentRows it
// runs from 1 to 192 in order.
struct EquipmentRowCase {
  std::size_t row;
  const char* name;
  // Kinds 1 to 9 follow the class table's order, Great Sword to Martialset. part is 5, 6 or 7 for
  // weapons, each shared by two kinds, and 1 to 4 for armour gloves, boots, helm and suit. grade
  // runs from 1 to 10.
  std::uint8_t kind, part, grade;
  const char* picture;
  // 99 for grade 9 rows and 115 for grade 10 rows; every lower grade expects 0.
  std::uint16_t minLevel;
  // Also used as the class index into Req, so it must stay 1 or 2 when it is non-zero.
  int variant;  // armour of grades 9 and 10: 1 first class, 2 second class; else 0
};

// clang-format off
constexpr EquipmentRowCase kEquipmentRows[] = {
    {1, "Great Sword", 1, 5, 1, "GS00", 0, 0},
    {2, "Iron Great Sword", 1, 5, 2, "GS01", 0, 0},
    {3, "Damascus Great Sword", 1, 5, 3, "GS02", 0, 0},
    {4, "Shadowsteel Great Sword", 1, 5, 4, "GS03", 0, 0},
    {5, "Bluestin Great Sword", 1, 5, 5, "GS04", 0, 0},
    {6, "Titanium Great Sword", 1, 5, 6, "GS05", 0, 0},
    {7, "Shadowtitanium Great Sword", 1, 5, 7, "GS05+", 0, 0},
    {8, "Osmium Great Sword", 1, 5, 8, "GS06", 0, 0},
    {9, "Redosmium Great Sword", 1, 5, 9, "GS06+", 99, 0},
    {10, "Mithril Great Sword", 1, 5, 10, "GS07", 115, 0},
    {11, "Daikatana", 2, 5, 1, "DK00", 0, 0},
    {12, "Iron Daikatana", 2, 5, 2, "DK01", 0, 0},
    {13, "Damascus Daikatana", 2, 5, 3, "DK02", 0, 0},
    {14, "Shadowsteel Daikatana", 2, 5, 4, "DK03", 0, 0},
    {15, "Bluestin Daikatana", 2, 5, 5, "DK04", 0, 0},
    {16, "Titanium Daikatana", 2, 5, 6, "DK05", 0, 0},
    {17, "Shadowtitanium Daikatana", 2, 5, 7, "DK05+", 0, 0},
    {18, "Osmium Daikatana", 2, 5, 8, "DK06", 0, 0},
    {19, "Redosmium Daikatana", 2, 5, 9, "DK06+", 99, 0},
    {20, "Mithril Daikatana", 2, 5, 10, "DK07", 115, 0},
    {21, "Blade", 3, 6, 1, "BL00", 0, 0},
    {22, "Iron Blade", 3, 6, 2, "BL01", 0, 0},
    {23, "Damascus Blade", 3, 6, 3, "BL02", 0, 0},
    {24, "Shadowsteel Blade", 3, 6, 4, "BL03", 0, 0},
    {25, "Bluestin Blade", 3, 6, 5, "BL04", 0, 0},
    {26, "Titanium Blade", 3, 6, 6, "BL05", 0, 0},
    {27, "Shadowtitanium Blade", 3, 6, 7, "BL05+", 0, 0},
    {28, "Osmium Blade", 3, 6, 8, "BL06", 0, 0},
    {29, "Redosmium Blade", 3, 6, 9, "BL06+", 99, 0},
    {30, "Mithril Blade", 3, 6, 10, "BL07", 115, 0},
    {31, "Katana", 4, 6, 1, "KT00", 0, 0},
    {32, "Iron Katana", 4, 6, 2, "KT01", 0, 0},
    {33, "Damascus Katana", 4, 6, 3, "KT02", 0, 0},
    {34, "Shadowsteel Katana", 4, 6, 4, "KT03", 0, 0},
    {35, "Bluestin Katana", 4, 6, 5, "KT04", 0, 0},
    {36, "Titanium Katana", 4, 6, 6, "KT05", 0, 0},
    {37, "Shadowtitanium Katana", 4, 6, 7, "KT05+", 0, 0},
    {38, "Osmium Katana", 4, 6, 8, "KT06", 0, 0},
    {39, "Redosmium Katana", 4, 6, 9, "KT06+", 99, 0},
    {40, "Mithril Katana", 4, 6, 10, "KT07", 115, 0},
    {41, "Crude Orb", 5, 7, 1, "OB00", 0, 0},
    {42, "Red Orb", 5, 7, 2, "OB01", 0, 0},
    {43, "Coraleye Orb", 5, 7, 3, "OB02", 0, 0},
    {44, "Citrine Orb", 5, 7, 4, "OB03", 0, 0},
    {45, "Bluestin Orb", 5, 7, 5, "OB04", 0, 0},
    {46, "Pherystin Orb", 5, 7, 6, "OB05", 0, 0},
    {47, "Aqua Orb", 5, 7, 7, "OB05+", 0, 0},
    {48, "Lapis Orb", 5, 7, 8, "OB06", 0, 0},
    {49, "Topaz Orb", 5, 7, 9, "OB06+", 99, 0},
    {50, "Mithril Orb", 5, 7, 10, "OB07", 115, 0},
    {51, "Crude Crystal", 6, 7, 1, "CS00", 0, 0},
    {52, "Red Crystal", 6, 7, 2, "CS01", 0, 0},
    {53, "Coraleye Crystal", 6, 7, 3, "CS02", 0, 0},
    {54, "Citrine Crystal", 6, 7, 4, "CS03", 0, 0},
    {55, "Bluestin Crystal", 6, 7, 5, "CS04", 0, 0},
    {56, "Pherystin Crystal", 6, 7, 6, "CS05", 0, 0},
    {57, "Aqua Crystal", 6, 7, 7, "CS05+", 0, 0},
    {58, "Lapis Crystal", 6, 7, 8, "CS06", 0, 0},
    {59, "Topaz Crystal", 6, 7, 9, "CS06+", 99, 0},
    {60, "Mithril Crystal", 6, 7, 10, "CS07", 115, 0},
    {61, "Armourgloves", 7, 1, 1, "AM00", 0, 0},
    {62, "Armourboots", 7, 2, 1, "AM00", 0, 0},
    {63, "Armourhelm", 7, 3, 1, "AM00", 0, 0},
    {64, "Armoursuit", 7, 4, 1, "AM00", 0, 0},
    {65, "Reinforced Armourgloves", 7, 1, 2, "AM01", 0, 0},
    {66, "Reinforced Armourboots", 7, 2, 2, "AM01", 0, 0},
    {67, "Reinforced Armourhelm", 7, 3, 2, "AM01", 0, 0},
    {68, "Reinforced Armoursuit", 7, 4, 2, "AM01", 0, 0},
    {69, "Iron Armourgloves", 7, 1, 3, "AM02", 0, 0},
    {70, "Iron Armourboots", 7, 2, 3, "AM02", 0, 0},
    {71, "Iron Armourhelm", 7, 3, 3, "AM02", 0, 0},
    {72, "Iron Armoursuit", 7, 4, 3, "AM02", 0, 0},
    {73, "Shadowsteel Armourgloves", 7, 1, 4, "AM03", 0, 0},
    {74, "Shadowsteel Armourboots", 7, 2, 4, "AM03", 0, 0},
    {75, "Shadowsteel Armourhelm", 7, 3, 4, "AM03", 0, 0},
    {76, "Shadowsteel Armoursuit", 7, 4, 4, "AM03", 0, 0},
    {77, "Bluestin Armourgloves", 7, 1, 5, "AM04", 0, 0},
    {78, "Bluestin Armourboots", 7, 2, 5, "AM04", 0, 0},
    {79, "Bluestin Armourhelm", 7, 3, 5, "AM04", 0, 0},
    {80, "Bluestin Armoursuit", 7, 4, 5, "AM04", 0, 0},
    {81, "Titanium Armourgloves", 7, 1, 6, "AM05", 0, 0},
    {82, "Titanium Armourboots", 7, 2, 6, "AM05", 0, 0},
    {83, "Titanium Armourhelm", 7, 3, 6, "AM05", 0, 0},
    {84, "Titanium Armoursuit", 7, 4, 6, "AM05", 0, 0},
    {85, "Osmium Armourgloves", 7, 1, 8, "AM06", 0, 0},
    {86, "Osmium Armourboots", 7, 2, 8, "AM06", 0, 0},
    {87, "Osmium Armourhelm", 7, 3, 8, "AM06", 0, 0},
    {88, "Osmium Armoursuit", 7, 4, 8, "AM06", 0, 0},
    {89, "Shineguard Gauntlet (WA)", 7, 1, 9, "AM07", 99, 1},
    {90, "Shineguard Greaves (WA)", 7, 2, 9, "AM07", 99, 1},
    {91, "Shineguard Visor (WA)", 7, 3, 9, "AM07", 99, 1},
    {92, "Shineguard Plate (WA)", 7, 4, 9, "AM07", 99, 1},
    {93, "Shineguard Gauntlet (FS)", 7, 1, 9, "AM07", 99, 2},
    {94, "Shineguard Greaves (FS)", 7, 2, 9, "AM07", 99, 2},
    {95, "Shineguard Visor (FS)", 7, 3, 9, "AM07", 99, 2},
    {96, "Shineguard Plate (FS)", 7, 4, 9, "AM07", 99, 2},
    {97, "Mithril Gauntlet (WA)", 7, 1, 10, "AM08", 115, 1},
    {98, "Mithril Greaves (WA)", 7, 2, 10, "AM08", 115, 1},
    {99, "Mithril Visor (WA)", 7, 3, 10, "AM08", 115, 1},
    {100, "Mithril Plate (WA)", 7, 4, 10, "AM08", 115, 1},
    {101, "Mithril Gauntlet (FS)", 7, 1, 10, "AM08", 115, 2},
    {102, "Mithril Greaves (FS)", 7, 2, 10, "AM08", 115, 2},
    {103, "Mithril Visor (FS)", 7, 3, 10, "AM08", 115, 2},
    {104, "Mithril Plate (FS)", 7, 4, 10, "AM08", 115, 2},
    {105, "Battlegloves", 8, 1, 1, "BT00", 0, 0},
    {106, "Battleboots", 8, 2, 1, "BT00", 0, 0},
    {107, "Battlehelm", 8, 3, 1, "BT00", 0, 0},
    {108, "Battlesuit", 8, 4, 1, "BT00", 0, 0},
    {109, "Reinforced Battlegloves", 8, 1, 2, "BT01", 0, 0},
    {110, "Reinforced Battleboots", 8, 2, 2, "BT01", 0, 0},
    {111, "Reinforced Battlehelm", 8, 3, 2, "BT01", 0, 0},
    {112, "Reinforced Battlesuit", 8, 4, 2, "BT01", 0, 0},
    {113, "Silk Battlegloves", 8, 1, 3, "BT02", 0, 0},
    {114, "Silk Battleboots", 8, 2, 3, "BT02", 0, 0},
    {115, "Silk Battlehelm", 8, 3, 3, "BT02", 0, 0},
    {116, "Silk Battlesuit", 8, 4, 3, "BT02", 0, 0},
    {117, "Aramid Battlegloves", 8, 1, 4, "BT03", 0, 0},
    {118, "Aramid Battleboots", 8, 2, 4, "BT03", 0, 0},
    {119, "Aramid Battlehelm", 8, 3, 4, "BT03", 0, 0},
    {120, "Aramid Battlesuit", 8, 4, 4, "BT03", 0, 0},
    {121, "Bluestin Battlegloves", 8, 1, 5, "BT04", 0, 0},
    {122, "Bluestin Battleboots", 8, 2, 5, "BT04", 0, 0},
    {123, "Bluestin Battlehelm", 8, 3, 5, "BT04", 0, 0},
    {124, "Bluestin Battlesuit", 8, 4, 5, "BT04", 0, 0},
    {125, "Titanium Battlegloves", 8, 1, 6, "BT05", 0, 0},
    {126, "Titanium Battleboots", 8, 2, 6, "BT05", 0, 0},
    {127, "Titanium Battlehelm", 8, 3, 6, "BT05", 0, 0},
    {128, "Titanium Battlesuit", 8, 4, 6, "BT05", 0, 0},
    {129, "Osmium Battlegloves", 8, 1, 8, "BT06", 0, 0},
    {130, "Osmium Battleboots", 8, 2, 8, "BT06", 0, 0},
    {131, "Osmium Battlehelm", 8, 3, 8, "BT06", 0, 0},
    {132, "Osmium Battlesuit", 8, 4, 8, "BT06", 0, 0},
    {133, "Teragrace Gloves (FB)", 8, 1, 9, "BT07", 99, 1},
    {134, "Teragrace Boots (FB)", 8, 2, 9, "BT07", 99, 1},
    {135, "Teragrace Headgear (FB)", 8, 3, 9, "BT07", 99, 1},
    {136, "Teragrace Coat (FB)", 8, 4, 9, "BT07", 99, 1},
    {137, "Teragrace Gloves (FA)", 8, 1, 9, "BT07", 99, 2},
    {138, "Teragrace Boots (FA)", 8, 2, 9, "BT07", 99, 2},
    {139, "Teragrace Headgear (FA)", 8, 3, 9, "BT07", 99, 2},
    {140, "Teragrace Coat (FA)", 8, 4, 9, "BT07", 99, 2},
    {141, "Mithril Gloves (FB)", 8, 1, 10, "BT08", 115, 1},
    {142, "Mithril Boots (FB)", 8, 2, 10, "BT08", 115, 1},
    {143, "Mithril Headgear (FB)", 8, 3, 10, "BT08", 115, 1},
    {144, "Mithril Coat (FB)", 8, 4, 10, "BT08", 115, 1},
    {145, "Mithril Gloves (FA)", 8, 1, 10, "BT08", 115, 2},
    {146, "Mithril Boots (FA)", 8, 2, 10, "BT08", 115, 2},
    {147, "Mithril Headgear (FA)", 8, 3, 10, "BT08", 115, 2},
    {148, "Mithril Coat (FA)", 8, 4, 10, "BT08", 115, 2},
    {149, "Martialgloves", 9, 1, 1, "MT00", 0, 0},
    {150, "Martialboots", 9, 2, 1, "MT00", 0, 0},
    {151, "Martialhelm", 9, 3, 1, "MT00", 0, 0},
    {152, "Martialsuit", 9, 4, 1, "MT00", 0, 0},
    {153, "Reinforced Martialgloves", 9, 1, 2, "MT01", 0, 0},
    {154, "Reinforced Martialboots", 9, 2, 2, "MT01", 0, 0},
    {155, "Reinforced Martialhelm", 9, 3, 2, "MT01", 0, 0},
    {156, "Reinforced Martialsuit", 9, 4, 2, "MT01", 0, 0},
    {157, "Silk Martialgloves", 9, 1, 3, "MT02", 0, 0},
    {158, "Silk Martialboots", 9, 2, 3, "MT02", 0, 0},
    {159, "Silk Martialhelm", 9, 3, 3, "MT02", 0, 0},
    {160, "Silk Martialsuit", 9, 4, 3, "MT02", 0, 0},
    {161, "Aramid Martialgloves", 9, 1, 4, "MT03", 0, 0},
    {162, "Aramid Martialboots", 9, 2, 4, "MT03", 0, 0},
    {163, "Aramid Martialhelm", 9, 3, 4, "MT03", 0, 0},
    {164, "Aramid Martialsuit", 9, 4, 4, "MT03", 0, 0},
    {165, "Bluestin Martialgloves", 9, 1, 5, "MT04", 0, 0},
    {166, "Bluestin Martialboots", 9, 2, 5, "MT04", 0, 0},
    {167, "Bluestin Martialhelm", 9, 3, 5, "MT04", 0, 0},
    {168, "Bluestin Martialsuit", 9, 4, 5, "MT04", 0, 0},
    {169, "Titanium Martialgloves", 9, 1, 6, "MT05", 0, 0},
    {170, "Titanium Martialboots", 9, 2, 6, "MT05", 0, 0},
    {171, "Titanium Martialhelm", 9, 3, 6, "MT05", 0, 0},
    {172, "Titanium Martialsuit", 9, 4, 6, "MT05", 0, 0},
    {173, "Osmium Martialgloves", 9, 1, 8, "MT06", 0, 0},
    {174, "Osmium Martialboots", 9, 2, 8, "MT06", 0, 0},
    {175, "Osmium Martialhelm", 9, 3, 8, "MT06", 0, 0},
    {176, "Osmium Martialsuit", 9, 4, 8, "MT06", 0, 0},
    {177, "Mystic Hands (BL)", 9, 1, 9, "MT07", 99, 1},
    {178, "Mystic Shoes (BL)", 9, 2, 9, "MT07", 99, 1},
    {179, "Mystic Headpiece (BL)", 9, 3, 9, "MT07", 99, 1},
    {180, "Mystic Suit (BL)", 9, 4, 9, "MT07", 99, 1},
    {181, "Mystic Hands (WI)", 9, 1, 9, "MT07", 99, 2},
    {182, "Mystic Shoes (WI)", 9, 2, 9, "MT07", 99, 2},
    {183, "Mystic Headpiece (WI)", 9, 3, 9, "MT07", 99, 2},
    {184, "Mystic Suit (WI)", 9, 4, 9, "MT07", 99, 2},
    {185, "Mithril Hands (BL)", 9, 1, 10, "MT08", 115, 1},
    {186, "Mithril Shoes (BL)", 9, 2, 10, "MT08", 115, 1},
    {187, "Mithril Headpiece (BL)", 9, 3, 10, "MT08", 115, 1},
    {188, "Mithril Suit (BL)", 9, 4, 10, "MT08", 115, 1},
    {189, "Mithril Hands (WI)", 9, 1, 10, "MT08", 115, 2},
    {190, "Mithril Shoes (WI)", 9, 2, 10, "MT08", 115, 2},
    {191, "Mithril Headpiece (WI)", 9, 3, 10, "MT08", 115, 2},
    {192, "Mithril Suit (WI)", 9, 4, 10, "MT08", 115, 2},
};
// clang-format on

TEST_F(EquipmentRows, NameKindPartGradePictureAndLevelOfEveryRow) {
  const Table<EquipmentType>& eq = tables.Equipment;
  // The high slot must equal the 192 expected rows: six weapon kinds of 10 grades plus three
  // armour kinds of 44 pieces. ASSERT stops the test before the loop if the count differs.
  ASSERT_EQ(eq.HighSlot(), std::size(kEquipmentRows));
  for (const EquipmentRowCase& want : kEquipmentRows) {
    // Names the row number and item in every failure, since many names differ only in their first
    // word.
    SCOPED_TRACE(testing::Message() << "row " << want.row << " " << want.name);
    // Indexed by the expected row number rather than by position in the array, so each case reads
    // the row it names.
    const EquipmentType& e = eq[want.row];
    EXPECT_EQ(e.Name, want.name);
    EXPECT_EQ(e.Kind, want.kind);
    EXPECT_EQ(e.Part, want.part);
    // Grade 7 occurs only for weapons. Armour grades go from 6 straight to 8, as in rows 84 and
    // 85.
    EXPECT_EQ(e.Grade, want.grade);
    // Armour rows of one kind and grade share one picture, including both classes' variants of
    // grades 9 and 10; rows 89 to 96 all expect AM07. Weapon pictures of grades 7 and 9 add a plus
    // to the previous grade's code, as in GS05+ and GS06+.
    EXPECT_EQ(e.Picture, want.picture);
    EXPECT_EQ(e.MinLevel, want.minLevel);
  }
}

// A variant row names one class only: the other class's requirements are all 0.
TEST_F(EquipmentRows, VariantRowsLeaveTheOtherClassAtZero) {
  for (const EquipmentRowCase& want : kEquipmentRows) {
    // Only the 48 armour rows of grades 9 and 10 have a variant. All weapon rows and the lower
    // armour grades are skipped.
    if (want.variant == 0) continue;
    SCOPED_TRACE(want.name);
    const EquipmentType& e = tables.Equipment[want.row];
    for (int i = 1; i <= 3; ++i) {
      // The named class needs every stat, so each of Req[variant][1..3] must be above 0.
      EXPECT_GT(e.Req[want.variant][i], 0) << i;
      // 3 - variant turns 1 into 2 and 2 into 1. For example, row 93 (FS, variant 2) must have
      // Req[1][1..3] all 0.
      EXPECT_EQ(e.Req[3 - want.variant][i], 0) << i;
    }
  }
}

// Expected description of one armour set, keyed by kind and grade; every piece of that set is
// checked against it.
struct SetDescription {
  std::uint8_t kind, grade;
  const char* text;
  // Only the grade 9 entries set it. Their variant 2 rows expect this text, and their variant 1
  // rows expect text.
  const char* secondClassText;  // grade 9: the second class's rows; nullptr = the same text
};

// clang-format off
constexpr SetDescription kSetDescriptions[] = {
    {7, 1, "Basic armor set for combat trainees in Midreth.", nullptr},
    {7, 2, "Beginner's armor set for actual fights.", nullptr},
    {7, 3, "Armor set that is made with steel plates.", nullptr},
    {7, 4, "Dark-colored armor set that is made out of a mixture of ordinary steel and special steel.", nullptr},
    {7, 5, "Armor set that is made with BlueStin, the oceanic metal.", nullptr},
    {7, 6, "Heavy Titanium armor set that has high defense rate.", nullptr},
    {7, 8, "Expensive armor set made with Osmium, which is the strongest metal in the current age but difficult to forge.", nullptr},
    {7, 9,
     "Warrior's armor set made with high-quality metal that is rarely found in Midreth.",
     "Force Shielder's armor set made with high-quality metal that is rarely found in Midreth."},
    {7, 10, "", nullptr},
    {8, 1, "Traditional Pasturian suit set for training.", nullptr},
    {8, 2, "Improved training suit set that can be used for actual fights.", nullptr},
    {8, 3, "High-performance suit set that is made with Air Silk which the Huan continent is famed for.", nullptr},
    {8, 4, "Magic Swordsmen's favorite suit set that is made with Aramid, a type of reinforced fiber. It is pretty expensive.", nullptr},
    {8, 5, "Armor suit set that is made with metallic fibers that are produced from BlueStin through a heat treatment.", nullptr},
    {8, 6, "Heavy armor set made with Titanium fiber that has good defense rate.", nullptr},
    {8, 8, "Osmium fiber armor set that is ornate with high-class quartz to compensate the magic reaction power which was greatly decreased during the manufacturing process.", nullptr},
    {8, 9,
     "Force Blader's revolutionary armor set which is the fruitful result of Pastur's highest textile technology. Only small numbers of the suit set are produced.",
     "Force Archer's revolutionary armor set which is the fruitful result of Pastur's highest textile technology. Only small numbers of the suit set are produced."},
    {8, 10, "", nullptr},
    {9, 1, "Huan's traditional training set that is not suitable for actual fights.", nullptr},
    {9, 2, "Light and comfortable armor set with low defense rate.", nullptr},
    {9, 3, "High-quality armor set that is made with Air Silk, which Huan is famed for.", nullptr},
    {9, 4, "Armor set that is made with Aramid, a type of reinforced fiber that is produced in Pastur.", nullptr},
    {9, 5, "Light armor set that is made with thin Bluestin plates to add more defense.", nullptr},
    {9, 6, "Heavy Titanium suit set that has good defense rate.", nullptr},
    {9, 8, "Osmium fiber armor set that is ornate with high-class quartz to compensate the magic reaction power which was greatly decreased during the manufacturing process.", nullptr},
    {9, 9,
     "Beautifully ornate yet functional armor that is known as \"the masterpiece for Bladers\".",
     "Beautifully ornate yet functional armor that is known as \"the masterpiece for Wizards\"."},
    {9, 10, "", nullptr},
};
// clang-format on

const SetDescription* DescriptionOf(std::uint8_t kind, std::uint8_t grade) {
  // Linear search that returns the first entry matching both kind and grade. Each pair appears
  // once in kSetDescriptions, so it is the only match. No entry exists for a weapon kind or for
  // grade 7, which no armour row has.
  for (const SetDescription& d : kSetDescriptions)
    if (d.kind == kind && d.grade == grade) return &d;
  // A nullptr makes the caller's ASSERT_NE fail.
  return nullptr;
}

// Also counts the armour rows, so the final check fails if fewer armour rows than expected reach
// the comparison.
TEST_F(EquipmentRows, EveryArmourRowCarriesItsSetDescription) {
  int armourRows = 0;
  for (const EquipmentRowCase& want : kEquipmentRows) {
    // Kinds 1 to 6 are weapons with no set description, so only kinds 7 to 9 are compared.
    if (want.kind < 7) continue;
    ++armourRows;
    SCOPED_TRACE(want.name);
    const SetDescription* d = DescriptionOf(want.kind, want.grade);
    // ASSERT returns from the whole test body, so a missing entry also skips the remaining rows
    // and the count check.
    ASSERT_NE(d, nullptr);
    // Picks the second class's text only for a variant 2 row whose entry has one. Row 93 (kind 7,
    // grade 9, variant 2) expects the Force Shielder text, while row 89 (variant 1) expects the
    // Warrior text. Variant 2 rows of grade 10 fall back to text because their secondClassText is
    // nullptr.
    const char* text =
        want.variant == 2 && d->secondClassText != nullptr ? d->secondClassText : d->text;
    EXPECT_EQ(tables.Equipment[want.row].Description, text);
  }
  // Each armour kind has 44 rows. Grades 1 to 6 and 8 give 7 × 4 pieces = 28, and grades 9 and 10
  // add two classes × 4 pieces each, 16 more. Three kinds make 132.
  EXPECT_EQ(armourRows, 3 * 44);
}

}  // namespace
}  // namespace velmora
