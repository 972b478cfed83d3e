#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <span>

#include "gamedb/Records.h"
#include "monsters/MonsterView.h"
#include "monsters/SpawnFile.h"
#include "platform/FileSystem.h"

namespace velmora {

// The spawn file that ended a click's reading.
struct MobSpawnFailure {
  std::uint16_t Row = 0;  // the monster whose file could not be read
  SpawnFileError Error;
};

// Receives one monster of a click with the points its spawn file puts on the map.
using MobSpawnPoints = std::function<void(const MobSpawn& spawn, std::span<const SpawnPoint>)>;

// Reads the spawn files of `spawns` under dataFolder in order and hands each monster's points
// to `drawn` as soon as its file is read, so that a progress display can follow the reading.
// A monster without a picture, a missing file and a file shorter than its header give no
// points, and the monster is handed over all the same. The first file that exists but cannot
// be read ends the reading: its monster and those after it are not handed over.
std::expected<void, MobSpawnFailure> ReadMobSpawns(FileSystem& files,
                                                   const std::filesystem::path& dataFolder,
                                                   const Table<MonsterType>& monsters,
                                                   std::span<const MobSpawn> spawns,
                                                   const MobSpawnPoints& drawn);

}  // namespace velmora
