/*
 * Supplies the monster page's map button names, the level text of list entries, and each map's
 * rows of the monster table.
 */
#include "monsters/MonsterList.h"

namespace velmora {

namespace {

constexpr const char* kMapNames[kMobMapCount] = {
    "Bloody Ice",   "Desert Scream", "Green Despair",         "Port Lux",
    "Fort. Ruina",  "Undead Ground", "Forgotten Ruin",        "Lakeside",
    "Lake in Dusk", "Ruina Station", "Tower of the Dead B1F", "Tower of the Dead B2F"};

}  // namespace

std::string MobMapName(int mapNo) {
  // Map 1 reads index 0.
  return mapNo >= 1 && mapNo <= kMobMapCount ? kMapNames[mapNo - 1] : std::string();
}

std::string MonsterLevelText(const MonsterType& mob) {
  std::string text = std::to_string(mob.LevelMin);
  if (mob.LevelMax != mob.LevelMin) {
    text += '-';
    text += std::to_string(mob.LevelMax);
  }
  // Only LevelMin and LevelMax both 0 give "0"; "0-5" stays as it is.
  return text == "0" ? "?" : text;
}

std::vector<std::uint16_t> MapMonsters(const Table<MonsterType>& monsters, int mapNo) {
  std::vector<std::uint16_t> rows;
  // Runs from 1 to HighSlot inclusive, so row 0 is never listed.
  for (std::size_t row = 1; row <= monsters.HighSlot(); ++row)
    if (monsters[row].Map == mapNo) rows.push_back(static_cast<std::uint16_t>(row));
  return rows;
}

}  // namespace velmora
