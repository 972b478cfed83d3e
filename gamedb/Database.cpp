/*
 * Owns the single game database, builds its tables in a fixed order, releases them, and packs
 * small integer codes into byte strings that can be searched.
 */
#include "gamedb/GameDatabase.h"

namespace velmora {

GameDatabase& Db() {
  static GameDatabase db;
  return db;
}

void BuildAllTables(GameDatabase& db) {
  BuildClassTable(db);
  BuildCharacterClassTable(db);
  BuildEquipmentTable(db);
  BuildItemTable(db);
  BuildMonsterTable(db);
  BuildSkillTable(db);
  BuildForceUpgradeTable(db);
  BuildCraftUpgradeTable(db);
}

void ReleaseTables(GameDatabase& db) {
  db.Classes.Release();
  db.CharacterClasses.Release();
  // RankUp is reset by assigning a default value instead of being released.
  db.RankUp = RankUpType{};
  db.Equipment.Release();
  db.Items.Release();
  db.Monsters.Release();
  db.Quests.Release();
  db.Skills.Release();
  db.ForceUpgrades.Release();
  db.CraftUpgrades.Release();
}

std::string CodeText(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) text.push_back(static_cast<char>(code));
  return text;
}

bool CodeTextHas(const std::string& text, int code) {
  // Codes of 0 and below never match; the char cast mirrors the one in CodeText.
  return code > 0 && text.find(static_cast<char>(code)) != std::string::npos;
}

}  // namespace velmora
