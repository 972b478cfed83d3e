#pragma once

// The record types of the game tables, one struct per table row. A row with a `Picture` has no
// ImageIndex field here: where its picture went is kept beside the picture lists
// (TableImageIndexes), so that the tables are never written after they were built.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "gamedb/OneBased.h"
#include "gamedb/Table.h"

namespace velmora {

// Kind of equipment (row of the class table).
struct ClassType {
  std::string Name;
  OneBased<std::string, 3> StatName;
  std::string Description;
  OneBased<std::uint8_t, 2> ForClass;
  OneBased<std::uint8_t, 3> StatStep;
  OneBased<OneBased<std::uint8_t, 3>, 2> ReqStep;  // [class 1..2][STR, INT, DEX]
  friend bool operator==(const ClassType&, const ClassType&) = default;
};

struct CharacterClassType {
  std::string Name;
  OneBased<std::uint8_t, 5> Base;         // STR, INT, DEX, HP, MP at level 1
  OneBased<std::uint8_t, 5> BaseDerived;  // Attack, Magic, Defense, Hit Rate, Defense Rate
  OneBased<float, 5> Growth;
  OneBased<OneBased<float, 5>, 3> Coef;  // [STR, INT, DEX][derived value]
  OneBased<std::uint16_t, 10> RankValues1;
  OneBased<std::uint16_t, 10> RankValues2;
  friend bool operator==(const CharacterClassType&, const CharacterClassType&) = default;
};

struct RankUpType {
  OneBased<OneBased<std::uint8_t, 10>, 3> RankSlots;   // [sword, magic, upgrade][rank]
  OneBased<OneBased<std::uint8_t, 10>, 5> SwordBonus;  // [primary value][rank]
  OneBased<OneBased<std::uint8_t, 10>, 5> MagicBonus;
  OneBased<std::uint8_t, 20> ExtraValues;
  OneBased<std::string, 10> RankName;
  OneBased<std::uint32_t, 20> ReservedValues;
  friend bool operator==(const RankUpType&, const RankUpType&) = default;
};

struct EquipmentType {
  std::string Name;
  std::uint8_t Kind = 0;
  std::uint8_t Part = 0;
  std::uint8_t Grade = 0;
  std::string Description;
  OneBased<std::uint16_t, 3> Stat;
  std::uint16_t MinLevel = 0;
  OneBased<OneBased<std::uint16_t, 3>, 2> Req;  // [class 1..2][STR, INT, DEX]
  std::string Picture;
  friend bool operator==(const EquipmentType&, const EquipmentType&) = default;
};

struct ItemType {
  std::string Name;
  std::string Description;
  std::string Picture;
  friend bool operator==(const ItemType&, const ItemType&) = default;
};

struct MonsterType {
  std::string Name;
  std::string Description;
  std::uint8_t Map = 0;
  std::uint8_t LevelMin = 0;
  std::uint8_t LevelMax = 0;
  std::uint16_t HealthMin = 0;
  std::uint16_t HealthMax = 0;
  std::string Picture;
  friend bool operator==(const MonsterType&, const MonsterType&) = default;
};

// One quest of the quests file; texts decoded from code page 1251 to UTF-8.
struct QuestType {
  std::string Name;
  std::uint8_t Level = 0;
  OneBased<std::uint8_t, 5> PointMap;
  OneBased<std::uint8_t, 5> PointX;
  OneBased<std::uint8_t, 5> PointY;
  OneBased<std::string, 5> PointText;
  std::string Path;
  friend bool operator==(const QuestType&, const QuestType&) = default;
};

struct SkillType {
  std::string Name;
  std::string Hint;
  std::string Classes;
  OneBased<std::string, 5> EffectText;
  OneBased<std::uint16_t, 5> EffectBase;
  OneBased<std::uint8_t, 5> EffectPerLevel;
  OneBased<std::uint8_t, 5> EffectKind;
  OneBased<std::uint16_t, 20> ReservedWords;
  std::string Picture;
  friend bool operator==(const SkillType&, const SkillType&) = default;
};

struct ForceUpgradeType {
  std::string Name;
  std::string Prefix;
  std::string Suffix;
  std::uint8_t Tenths = 0;
  std::uint8_t Value = 0;
  std::uint8_t ExtendedValue = 0;
  std::uint16_t MaxValue = 0;
  std::string Catalyst;  // at most one character: the part code of the catalysts
  std::uint8_t Group = 0;
  std::uint8_t Button = 0;
  std::string Parts;  // one character per part code
  friend bool operator==(const ForceUpgradeType&, const ForceUpgradeType&) = default;
};

struct CraftUpgradeType {
  std::uint8_t Lines = 0;
  std::string Name;
  OneBased<std::string, 4> LinePrefix;
  OneBased<std::string, 4> LineSuffix;
  OneBased<std::uint8_t, 4> LineTenths;
  OneBased<OneBased<std::uint8_t, 4>, 4> LineValue;  // [line][craft level]
  std::string Kinds;                                 // one character per kind
  friend bool operator==(const CraftUpgradeType&, const CraftUpgradeType&) = default;
};

// Turns a list of small codes (part codes, kinds) into the text form the records use.
std::string CodeText(std::initializer_list<int> codes);
bool CodeTextHas(const std::string& text, int code);

}  // namespace velmora
