#pragma once

#include "gamedb/Records.h"
#include "gamedb/Table.h"

namespace velmora {

// The game database. The loading window builds the tables and reads the quests file into it
// once, before any page is handed it; from then on it is read-only. Where each row's picture
// went is kept beside the picture lists (TableImageIndexes), not here.
struct GameDatabase {
  Table<ClassType> Classes;
  Table<CharacterClassType> CharacterClasses;
  RankUpType RankUp;
  Table<EquipmentType> Equipment;
  Table<ItemType> Items;
  Table<MonsterType> Monsters;
  Table<QuestType> Quests;
  Table<SkillType> Skills;
  Table<ForceUpgradeType> ForceUpgrades;
  Table<CraftUpgradeType> CraftUpgrades;
};

// The program's one database, filled by the loading window. Only the shell reaches for it;
// everything else is handed the tables it reads.
GameDatabase& Db();

// Table builders, in the order the loading sequence runs them. The tables are constants of
// the program: building them takes microseconds.
void BuildClassTable(GameDatabase& db);
void BuildCharacterClassTable(GameDatabase& db);  // also fills the rank record
void BuildEquipmentTable(GameDatabase& db);
void BuildItemTable(GameDatabase& db);
void BuildMonsterTable(GameDatabase& db);
void BuildSkillTable(GameDatabase& db);
void BuildForceUpgradeTable(GameDatabase& db);
void BuildCraftUpgradeTable(GameDatabase& db);

// Runs every builder above (not the quests file reader).
void BuildAllTables(GameDatabase& db);
// Frees every table and the rank record.
void ReleaseTables(GameDatabase& db);

}  // namespace velmora
