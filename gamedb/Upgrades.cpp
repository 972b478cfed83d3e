/*
 * Fills the force-upgrade and craft-upgrade tables of a GameDatabase from the constant lists
 * below. Each builder first sizes its table with SetSlots, which resets every slot to the empty
 * record. It then copies the list in order, so list entry k becomes table row k + 1 and slot 0
 * stays empty. Part and kind codes are turned into the records' text form by CodeText.
 */
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// One source entry per force-upgrade row, copied field by field into a ForceUpgradeType by
// BuildForceUpgradeTable.
struct ForceRow {
  const char* name;
  const char* prefix;
  const char* suffix;
  std::uint8_t tenths;
  std::uint8_t value;
  std::uint8_t extendedValue;
  std::uint16_t maxValue;
  int catalyst;  // part code, -1 = no catalyst
  std::uint8_t group;
  std::uint8_t button;
  // Turned into the record's Parts text by CodeText.
  std::initializer_list<int> parts;
};

// Marks an entry with no catalyst; the builder then leaves Catalyst as an empty text.
constexpr int kNone = -1;

// The 34 entries fill rows 1 to 34. Entries that share a name differ in their parts, e.g. "Hit
// Rate" is row 7 for parts 1, 6 and 7 but row 8 for part 5, with values 100/200 and no catalyst;
// both rows keep button 7.
const ForceRow kForceRows[] = {
    {"HP", "+", "", 0, 50, 80, 180, 3, 1, 1, {2, 4}},
    {"MP", "+", "", 0, 50, 80, 180, 0, 1, 2, {1, 2, 3, 4}},
    {"Attack", "+", "", 0, 4, 10, 0, 6, 1, 3, {1, 6, 7}},
    {"Attack", "+", "", 0, 8, 20, 0, 6, 1, 4, {5}},
    {"Magic", "+", "", 0, 4, 10, 0, 7, 1, 5, {6, 7}},
    {"Magic", "+", "", 0, 8, 20, 0, 7, 1, 6, {5}},
    {"Hit Rate", "+", "", 0, 50, 80, 0, 1, 1, 7, {1, 6, 7}},
    {"Hit Rate", "+", "", 0, 100, 200, 0, kNone, 1, 7, {5}},
    {"Defense", "+", "", 0, 2, 4, 0, 4, 1, 8, {1, 2, 3, 4}},
    {"Defense Rate", "+", "", 0, 20, 40, 0, 2, 1, 9, {1, 2, 3, 4}},
    {"Critical Dmg. inc.", "+", "%", 0, 5, 7, 15, 5, 1, 10, {3, 6, 7}},
    {"Critical Dmg. inc.", "+", "%", 0, 10, 15, 30, 5, 1, 10, {5}},
    {"Critical Rate Inc.", "+", "%", 0, 5, 7, 15, kNone, 2, 11, {3, 6, 7}},
    {"Critical Rate Inc.", "+", "%", 0, 10, 15, 30, kNone, 2, 11, {5}},
    {"Max. Crit. Rate", "+", "%", 0, 2, 3, 0, kNone, 2, 12, {1, 4}},
    {"Mininum Dmg.", "+", "", 0, 1, 2, 0, kNone, 2, 13, {6, 7}},
    {"Mininum Dmg.", "+", "", 0, 2, 4, 0, kNone, 2, 13, {5}},
    {"Damage", "+", "", 0, 3, 6, 0, kNone, 2, 14, {6, 7}},
    {"Damage", "+", "", 0, 6, 12, 0, kNone, 2, 14, {5}},
    {"HP Auto Heal", "+", "", 0, 2, 4, 0, kNone, 2, 15, {1, 2, 4}},
    {"MP Auto Heal", "+", "", 0, 2, 4, 0, kNone, 2, 16, {1, 2, 4}},
    {"HP steal", "", "%", 0, 2, 4, 0, kNone, 2, 17, {1}},
    {"MP steal", "", "%", 0, 2, 4, 0, kNone, 2, 18, {1}},
    {"max HP steal per hit", "+", "", 0, 10, 20, 0, kNone, 2, 19, {2, 3}},
    {"max MP steal per hit", "+", "", 0, 10, 20, 0, kNone, 2, 20, {2, 3}},
    {"Sword Skill Amp.", "+", "%", 0, 5, 7, 0, kNone, 2, 21, {1, 2, 3, 4, 6, 7}},
    {"Sword Skill Amp.", "+", "%", 0, 10, 15, 0, kNone, 2, 21, {5}},
    {"Magic Skill Amp.", "+", "%", 0, 5, 7, 0, kNone, 2, 22, {1, 2, 3, 4, 6, 7}},
    {"Magic Skill Amp.", "+", "%", 0, 10, 15, 0, kNone, 2, 22, {5}},
    {"Skill EXP", "+", " per skill", 0, 4, 8, 0, kNone, 2, 23, {1, 2, 3, 4, 5, 6, 7}},
    {"Alz Drop Amount", "+", "%", 0, 15, 30, 0, kNone, 2, 24, {1, 2, 3, 4, 5, 6, 7}},
    {"1slot Item Drop", "", "times", 1, 12, 18, 0, kNone, 2, 25, {1, 2, 3, 4, 5, 6, 7}},
    {"2slot Item Drop", "", "times", 1, 25, 40, 0, kNone, 2, 26, {1, 2, 3, 4, 5, 6, 7}},
    {"Flee Rate", "+", "%", 0, 1, 2, 0, kNone, 2, 27, {2, 4}},
};

// values[0] to values[3] are the values for craft levels 1 to 4.
struct CraftLine {
  const char* prefix;
  const char* suffix;
  std::uint8_t tenths;
  std::uint8_t values[4];
};

// An entry has at most four lines, because CraftUpgradeType keeps four line slots.
struct CraftRow {
  const char* name;
  std::initializer_list<CraftLine> lines;
  std::initializer_list<int> kinds;
};

// The macros expand to braced lists for CraftRow::kinds and are undefined after the table, so they
// do not leak.
#define VELMORA_WEAPON_ARMOUR \
  { 3, 4, 5, 6, 7, 8, 9 }
#define VELMORA_TWO_HANDED \
  { 1, 2 }
#define VELMORA_ARMOUR \
  { 7, 8, 9 }

// The 14 entries fill rows 1 to 14; most names come twice, once for VELMORA_WEAPON_ARMOUR and once
// for VELMORA_TWO_HANDED with larger values, e.g. Destruction's Attack line is 2, 4, 6, 8 against
// 4, 8, 12, 16.
const CraftRow kCraftRows[] = {
    {"Destruction",
     {{"Attack +", "", 0, {2, 4, 6, 8}}, {"Hit Rate +", "", 0, {25, 50, 75, 100}}},
     VELMORA_WEAPON_ARMOUR},
    {"Destruction",
     {{"Attack +", "", 0, {4, 8, 12, 16}}, {"Hit Rate +", "", 0, {50, 100, 150, 200}}},
     VELMORA_TWO_HANDED},
    {"Deathblow",
     {{"Critical Dmg. Inc. +", "%", 0, {5, 10, 15, 20}},
      {"Critical Rate Inc. +", "%", 0, {1, 3, 5, 7}}},
     VELMORA_WEAPON_ARMOUR},
    {"Deathblow",
     {{"Attack +", "", 0, {10, 20, 30, 40}}, {"Hit Rate +", "", 0, {2, 6, 10, 15}}},
     VELMORA_TWO_HANDED},
    {"Luck",
     {{"Alz Drop Amount +", "%", 0, {5, 10, 15, 20}},
      {"1slot Item Drop ", " times", 1, {12, 14, 16, 20}},
      {"2slot Item Drop ", " times", 1, {24, 28, 32, 40}}},
     VELMORA_WEAPON_ARMOUR},
    {"Luck",
     {{"Alz Drop Amount +", "%", 0, {10, 20, 30, 40}},
      {"1slot Item Drop ", " times", 1, {24, 28, 32, 40}},
      {"2slot Item Drop ", " times", 1, {48, 56, 64, 80}}},
     VELMORA_TWO_HANDED},
    {"Adept", {{"Skill EXP per skill +", "", 0, {1, 2, 3, 4}}}, VELMORA_WEAPON_ARMOUR},
    {"Adept", {{"Skill EXP per skill +", "", 0, {2, 4, 6, 8}}}, VELMORA_TWO_HANDED},
    {"Amp.",
     {{"Sword Skill Amp. +", "", 0, {5, 7, 10, 12}}, {"Magic Skill Amp. +", "", 0, {5, 7, 10, 12}}},
     VELMORA_WEAPON_ARMOUR},
    {"Amp.",
     {{"Sword Skill Amp. +", "", 0, {10, 15, 20, 25}},
      {"Magic Skill Amp. +", "", 0, {10, 15, 20, 25}}},
     VELMORA_TWO_HANDED},
    {"Will",
     {{"HP +", "", 0, {50, 75, 100, 125}}, {"MP +", "", 0, {50, 75, 100, 125}}},
     VELMORA_ARMOUR},
    {"Restoration",
     {{"HP Auto Heal +", "", 0, {1, 2, 3, 4}}, {"MP Auto Heal +", "", 0, {1, 2, 3, 4}}},
     VELMORA_ARMOUR},
    {"Guard",
     {{"Defense +", "", 0, {2, 4, 6, 8}},
      {"Defense Rate +", "", 0, {25, 50, 75, 100}},
      {"Free Rate +", "%", 0, {1, 2, 3, 4}}},
     VELMORA_ARMOUR},
    {"Vampire",
     {{"Max HP Steal per hit +", "", 0, {10, 15, 20, 25}},
      {"Max MP Steal per hit +", "", 0, {10, 15, 20, 25}},
      {"HP Steal ", "% of the total damage", 0, {1, 2, 3, 4}},
      {"MP Steal ", "% of the total damage", 0, {1, 2, 3, 4}}},
     VELMORA_ARMOUR},
};

#undef VELMORA_WEAPON_ARMOUR
#undef VELMORA_TWO_HANDED
#undef VELMORA_ARMOUR

}  // namespace

void BuildForceUpgradeTable(GameDatabase& db) {
  Table<ForceUpgradeType>& table = db.ForceUpgrades;
  // Slot 0 plus the 34 rows. Row() uses at(), so one list entry too many would throw
  // std::out_of_range rather than write past the end.
  table.SetSlots(35);
  std::size_t row = 1;
  for (const ForceRow& src : kForceRows) {
    ForceUpgradeType& f = table.Row(row++);
    f.Name = src.name;
    f.Prefix = src.prefix;
    f.Suffix = src.suffix;
    f.Tenths = src.tenths;
    f.Value = src.value;
    f.ExtendedValue = src.extendedValue;
    f.MaxValue = src.maxValue;
    // Row 2 keeps the code 0 as its catalyst: it matches no item, unlike an empty text.
    if (src.catalyst != kNone) f.Catalyst = std::string(1, static_cast<char>(src.catalyst));
    f.Group = src.group;
    f.Button = src.button;
    f.Parts = CodeText(src.parts);
  }
}

void BuildCraftUpgradeTable(GameDatabase& db) {
  Table<CraftUpgradeType>& table = db.CraftUpgrades;
  // Slot 0 plus the 14 rows.
  table.SetSlots(15);
  std::size_t row = 1;
  for (const CraftRow& src : kCraftRows) {
    CraftUpgradeType& c = table.Row(row++);
    c.Name = src.name;
    // Line slots above Lines keep empty texts and zero values.
    c.Lines = static_cast<std::uint8_t>(src.lines.size());
    // Starts at 1 because the OneBased line arrays number from 1.
    int line = 1;
    for (const CraftLine& l : src.lines) {
      c.LinePrefix[line] = l.prefix;
      c.LineSuffix[line] = l.suffix;
      c.LineTenths[line] = l.tenths;
      // Shifts the zero-based list to the one-based craft level, e.g. the two-handed Destruction
      // entry gives LineValue[1][4] = 16.
      for (int level = 1; level <= 4; ++level) c.LineValue[line][level] = l.values[level - 1];
      ++line;
    }
    // Stores the kind codes in the same text form as the force upgrades' Parts.
    c.Kinds = CodeText(src.kinds);
  }
}

}  // namespace velmora
