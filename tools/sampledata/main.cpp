#include <cstdio>
#include <filesystem>

#include "gamedb/GameDatabase.h"
#include "tools/sampledata/SampleData.h"

// velmora_sampledata FOLDER: writes the sample game data (maps, pictures, spawn files and
// the quests file) into FOLDER, the same bytes on every run.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora_sampledata FOLDER\n");
    return 2;
  }
  const velmora::OutputFolder out{std::filesystem::path(argv[1])};
  velmora::BuildAllTables(velmora::Db());
  velmora::WriteResult result = out.MakeFolder({});
  if (result) result = velmora::WriteMaps(out);
  if (result) result = velmora::WritePictures(out);
  if (result) result = velmora::WriteSpawns(out);
  if (result) result = velmora::WriteQuests(out);
  velmora::ReleaseTables(velmora::Db());
  if (!result) {
    std::fprintf(stderr, "velmora_sampledata: %s\n", result.error().c_str());
    return 1;
  }
  return 0;
}
