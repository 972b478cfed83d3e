/*
 * Fills the character class table from the constant kCharacterClasses, one row per entry in order,
 * and resets the single rank-up record from the constant rank arrays below it. Each class row gets
 * base values, HP and MP growth, attack and magic figures, a 3x5 coefficient grid and two ten-step
 * rank lists, with every zero-based source index moved to the one-based index of the target.
 * BuildSkillTable, in the same file, gives the skill table one placeholder row.
 */
#include "gamedb/GameDatabase.h"

namespace velmora {

namespace {

// One class as written in source, zero-based; BuildCharacterClassTable moves each array to
// one-based fields, so base[0] lands in Base[1].
struct CharacterClassRow {
  const char* name;
  std::uint8_t base[5];
  float growthHp;
  float growthMp;
  std::uint8_t attack;
  std::uint8_t magic;
  float coef[3][5];  // [STR, INT, DEX][Attack, Magic, Defense, Hit Rate, Defense Rate]
  std::uint16_t rank1[10];
  std::uint16_t rank2[10];
};

constexpr std::uint16_t kRank1Melee[10] = {15, 17, 28, 45, 67, 57, 55, 57, 62, 197};
constexpr std::uint16_t kRank2Melee[10] = {27, 27, 51, 75, 117, 98, 100, 101, 115, 189};
constexpr std::uint16_t kRank1Caster[10] = {18, 21, 33, 54, 79, 68, 65, 68, 74, 120};
constexpr std::uint16_t kRank2Caster[10] = {22, 22, 43, 63, 99, 83, 85, 85, 97, 301};
constexpr std::uint16_t kRank1Force[10] = {15, 17, 33, 45, 67, 57, 60, 62, 68, 176};
constexpr std::uint16_t kRank2Force[10] = {22, 22, 43, 63, 99, 83, 92, 92, 106, 278};

// Spells out both ten-entry arrays element by element, because an array member of a constexpr
// aggregate cannot be initialised from the name of another array.
#define VELMORA_RANKS(a, b)                                       \
  {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]}, { \
    b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9]    \
  }

// The position in this array fixes the row, and so the class number: Warrior is row 1, Blader row
// 2. Classes share rank lists in pairs: Warrior and Blader use the melee lists, Wizard and Force
// Archer the caster lists, Force Shielder and Force Blader the force lists.
constexpr CharacterClassRow kCharacterClasses[] = {
    {"Warrior",
     {24, 3, 8, 50, 20},
     3.0f,
     1.0f,
     3,
     1,
     {{0.3f, 0.1f, 0.143f, 0.4f, 0.2f}, {0, 0.3f, 0, 0.4f, 0.1f}, {0.2f, 0.1f, 0.143f, 1.75f, 1}},
     VELMORA_RANKS(kRank1Melee, kRank2Melee)},
    {"Blader",
     {16, 3, 16, 50, 20},
     3.0f,
     1.0f,
     3,
     1,
     {{0.25f, 0.1f, 0.167f, 2, 1.2f}, {0, 0.3f, 0, 0.4f, 0.1f}, {0.25f, 0.1f, 0.167f, 2, 1.2f}},
     VELMORA_RANKS(kRank1Melee, kRank2Melee)},
    {"Wizard",
     {3, 26, 6, 40, 30},
     2.0f,
     2.0f,
     0,
     0,
     {{0.2f, 0, 0.125f, 0.4f, 0.143f},
      {0.1f, 0.333f, 0.071f, 0.4f, 0.4f},
      {0.1f, 0.1f, 0.125f, 1.75f, 1}},
     VELMORA_RANKS(kRank1Caster, kRank2Caster)},
    {"Force Archer",
     {6, 17, 12, 40, 30},
     2.0f,
     2.0f,
     0,
     0,
     {{0.2f, 0, 0.125f, 0.4f, 0.1f},
      {0.1f, 0.333f, 0.071f, 0.4f, 0.153f},
      {0.143f, 0.167f, 0.125f, 1.75f, 1}},
     VELMORA_RANKS(kRank1Caster, kRank2Caster)},
    {"Force Shielder",
     {15, 11, 9, 45, 25},
     2.5f,
     1.5f,
     0,
     0,
     {{0.25f, 0.05f, 0.25f, 0.4f, 0.2f},
      {0.1f, 0.286f, 0.111f, 0.4f, 0.1f},
      {0.23f, 0.25f, 0.182f, 1.75f, 1}},
     VELMORA_RANKS(kRank1Force, kRank2Force)},
    {"Force Blader",
     {12, 12, 11, 45, 25},
     2.5f,
     1.5f,
     0,
     0,
     {{0.23f, 0.1f, 0.125f, 0.4f, 0.1f},
      {0.1f, 0.3f, 0.1f, 0.4f, 0.1f},
      {0.23f, 0.25f, 0.125f, 1.75f, 1}},
     VELMORA_RANKS(kRank1Force, kRank2Force)},
};

#undef VELMORA_RANKS

constexpr std::uint8_t kRankSlots[3][10] = {
    {3, 4, 5, 6, 7, 10, 11, 12, 13, 14},
    {4, 5, 7, 8, 11, 14, 15, 18, 18, 18},
    {1, 2, 2, 3, 3, 4, 4, 5, 5, 6},
};
constexpr std::uint8_t kStatBonus[10] = {0, 4, 6, 8, 10, 12, 14, 14, 14, 14};
constexpr std::uint8_t kMajorBonus[10] = {0, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::uint8_t kMinorBonus[10] = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50};
constexpr std::uint8_t kExtraValues[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1,  2,
                                           2, 2, 3, 3, 3, 5, 5, 5, 10, 10};
constexpr const char* kRankNames[10] = {"Novice",    "Apprentice", "Regular",  "Expert",
                                        "A.Expert",  "Master",     "A.Master", "G.Master",
                                        "Completer", "Transcender"};

// Copies a ten-entry source into a one-based row, so dst[1] receives src[0] and dst[10] receives
// src[9].
void FillRow(OneBased<std::uint8_t, 10>& dst, const std::uint8_t (&src)[10]) {
  for (int k = 1; k <= 10; ++k) dst[k] = src[k - 1];
}

void BuildRankRecord(RankUpType& rank) {
  // Starting from a value-initialised record clears anything an earlier build left; SwordBonus[2]
  // and MagicBonus[1] are never filled and keep what this reset gives them.
  rank = RankUpType{};
  for (int g = 1; g <= 3; ++g) FillRow(rank.RankSlots[g], kRankSlots[g - 1]);
  // Sword ranks raise STR and DEX, magic ranks INT and DEX; each favours its own pool.
  FillRow(rank.SwordBonus[1], kStatBonus);
  FillRow(rank.SwordBonus[3], kStatBonus);
  FillRow(rank.SwordBonus[4], kMajorBonus);
  FillRow(rank.SwordBonus[5], kMinorBonus);
  FillRow(rank.MagicBonus[2], kStatBonus);
  FillRow(rank.MagicBonus[3], kStatBonus);
  FillRow(rank.MagicBonus[4], kMinorBonus);
  FillRow(rank.MagicBonus[5], kMajorBonus);
  for (int i = 1; i <= 20; ++i) rank.ExtraValues[i] = kExtraValues[i - 1];
  for (int k = 1; k <= 10; ++k) rank.RankName[k] = kRankNames[k - 1];
}

}  // namespace

void BuildCharacterClassTable(GameDatabase& db) {
  Table<CharacterClassType>& table = db.CharacterClasses;
  table.SetSlots(7);
  std::size_t row = 1;
  for (const CharacterClassRow& src : kCharacterClasses) {
    CharacterClassType& c = table.Row(row++);
    c.Name = src.name;
    for (int i = 1; i <= 5; ++i) c.Base[i] = src.base[i - 1];
    c.BaseDerived[1] = src.attack;
    c.BaseDerived[2] = src.magic;
    // Only indices 4 and 5 of Growth are written, from the HP and MP growth; Growth[1] to
    // Growth[3] are not touched here.
    c.Growth[4] = src.growthHp;
    c.Growth[5] = src.growthMp;
    for (int s = 1; s <= 3; ++s)
      for (int k = 1; k <= 5; ++k) c.Coef[s][k] = src.coef[s - 1][k - 1];
    for (int r = 1; r <= 10; ++r) {
      c.RankValues1[r] = src.rank1[r - 1];
      c.RankValues2[r] = src.rank2[r - 1];
    }
  }
  // The rank-up record is rebuilt on every call, after the class rows, from tables that do not
  // depend on them.
  BuildRankRecord(db.RankUp);
}

void BuildSkillTable(GameDatabase& db) {
  Table<SkillType>& table = db.Skills;
  table.SetSlots(2);
  SkillType& s = table.Row(1);
  s.Name = "Example";
  s.Hint = "hint";
  // The placeholder lists class numbers 1 to 6, the rows BuildCharacterClassTable fills; only row
  // 1 of the two slots is written.
  s.Classes = CodeText({1, 2, 3, 4, 5, 6});
  s.Picture = "skill000";
}

}  // namespace velmora
