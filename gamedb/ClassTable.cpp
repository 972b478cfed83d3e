/*
 * Fills the item class table from kClassRows, one row per entry in order, for nine classes of
 * weapons and armour. Each row takes a name, a description, two class numbers, two three-step
 * requirement rows and three stat steps, and the armour flag chooses which stat names the row
 * carries.
 */
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

struct ClassRow {
  const char* name;
  bool armour;
  const char* description;
  std::uint8_t forClass[2];
  std::uint8_t statStep[3];
  std::uint8_t reqStep[2][3];
};

// Array order fixes the row number, from Great Sword at 1 to Martialset at 9. Armour rows have 0
// as their third stat step, matching the two stat names they get.
constexpr ClassRow kClassRows[] = {
    {"Great Sword",
     false,
     "A massive two-handed sword. Slow to swing, but every blow carries the whole weight of "
     "its wielder.",
     {1, 0},
     {6, 3, 24},
     {{9, 1, 1}, {0, 0, 0}}},
    {"Daikatana",
     false,
     "A long two-handed blade with a single edge, favoured by warriors who prize reach and "
     "precision over raw weight.",
     {1, 0},
     {6, 3, 24},
     {{7, 1, 3}, {0, 0, 0}}},
    {"Blade",
     false,
     "A straight one-handed sword, light enough to be wielded in pairs by fast fighters.",
     {2, 5},
     {3, 2, 12},
     {{6, 1, 4}, {5, 4, 2}}},
    {"Katana",
     false,
     "A curved one-handed sword that rewards a quick hand more than a strong arm.",
     {2, 6},
     {3, 2, 12},
     {{4, 1, 6}, {4, 3, 4}}},
    {"Orb",
     false,
     "A force controller shaped as a sphere that gathers and focuses the wielder's magic.",
     {3, 6},
     {2, 3, 12},
     {{1, 8, 2}, {3, 4, 4}}},
    {"Crystal",
     false,
     "A force controller cut from a crystal that channels magic into precise, steady strikes.",
     {5, 4},
     {2, 3, 12},
     {{4, 4, 3}, {2, 6, 3}}},
    {"Armorset",
     true,
     "Heavy plate armour for those who stand in the front line and take the blows for others.",
     {1, 5},
     {3, 3, 0},
     {{8, 1, 2}, {5, 4, 2}}},
    {"Battleset",
     true,
     "Armour of woven and reinforced fibre that balances protection with freedom of movement.",
     {6, 4},
     {3, 3, 0},
     {{4, 4, 3}, {2, 5, 4}}},
    {"Martialset",
     true,
     "Light armour for fighters and casters who rely on speed and skill rather than steel.",
     {2, 3},
     {3, 3, 0},
     {{5, 1, 5}, {1, 9, 1}}},
};

}  // namespace

void BuildClassTable(GameDatabase& db) {
  Table<ClassType>& table = db.Classes;
  table.SetSlots(10);
  std::size_t row = 1;
  for (const ClassRow& src : kClassRows) {
    ClassType& c = table.Row(row++);
    c.Name = src.name;
    // Armour rows get names only for stats 1 and 2, weapon rows for stats 1 to 3; StatName[3] of
    // an armour row is not written.
    if (src.armour) {
      c.StatName[1] = "Defense";
      c.StatName[2] = "Defense Rate";
    } else {
      c.StatName[1] = "Attack";
      c.StatName[2] = "Magic";
      c.StatName[3] = "Hit Rate";
    }
    c.Description = src.description;
    for (int i = 1; i <= 2; ++i) c.ForClass[i] = src.forClass[i - 1];
    for (int i = 1; i <= 3; ++i) c.StatStep[i] = src.statStep[i - 1];
    // reqStep[k-1][i-1] lands in ReqStep[k][i]; Great Sword and Daikatana carry 0 as their second
    // ForClass and all zeros in ReqStep[2].
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= 3; ++i) c.ReqStep[k][i] = src.reqStep[k - 1][i - 1];
  }
}

}  // namespace velmora
