#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "tools/sampledata/Output.h"
#include "tools/sampledata/Raster.h"

namespace velmora {

using WriteResult = std::expected<void, std::string>;

// Maps/<name>.bmp for the eight maps, in map number order.
WriteResult WriteMaps(const OutputFolder& out);
// Images/<Picture>.bmp for the equipment, monster and skill tables (tables already built).
WriteResult WritePictures(const OutputFolder& out);
// MobData/<Picture>.dat for every monster row.
WriteResult WriteSpawns(const OutputFolder& out);
// VM-quests.dat.
WriteResult WriteQuests(const OutputFolder& out);

// Drawing of one equipment picture (kind 1..9, grade 1..10) on a cyan ground.
void DrawEquipment(Raster& r, int kind, int grade, bool enhanced);

// A spawn file for the given points (pixels of the map): header and packed rows.
std::vector<std::uint8_t> EncodeSpawn(std::vector<Point> points);

}  // namespace velmora
