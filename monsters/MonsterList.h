#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedb/Records.h"

namespace velmora {

// The monster page's maps: 1 to 12, the numbers of its map buttons.
inline constexpr int kMobMapCount = 12;

// The name on map button mapNo ("Bloody Ice"), empty outside 1 to 12.
std::string MobMapName(int mapNo);

// Level text of a list entry: LevelMin, or LevelMin-LevelMax when they differ. Exactly "0"
// (no level given) reads "?".
std::string MonsterLevelText(const MonsterType& mob);

// Rows of the monster table whose Map is mapNo, in table order.
std::vector<std::uint16_t> MapMonsters(const Table<MonsterType>& monsters, int mapNo);

}  // namespace velmora
