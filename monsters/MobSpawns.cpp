/*
 * Reads the selected monsters' spawn files one by one and passes each monster's decoded points to
 * the callback before reading the next, so drawing keeps pace with reading.
 */
#include "monsters/MobSpawns.h"

#include <vector>

namespace velmora {

std::expected<void, MobSpawnFailure> ReadMobSpawns(FileSystem& files,
                                                   const std::filesystem::path& dataFolder,
                                                   const Table<MonsterType>& monsters,
                                                   std::span<const MobSpawn> spawns,
                                                   const MobSpawnPoints& drawn) {
  for (const MobSpawn& spawn : spawns) {
    const MonsterType& mob = monsters[spawn.Row];
    std::vector<SpawnPoint> points;
    if (!mob.Picture.empty()) {
      const auto file = ReadSpawnFile(dataFolder / SpawnFileName(mob.Picture), files);
      // An empty inner optional still reaches the callback, with no points.
      if (!file) return std::unexpected(MobSpawnFailure{spawn.Row, file.error()});
      // A file shorter than its header holds no points.
      if (file->has_value()) points = DecodeSpawn(**file).value_or(std::vector<SpawnPoint>());
    }
    // Called for every spawn that gets this far, even with no points.
    drawn(spawn, points);
  }
  return {};
}

}  // namespace velmora
