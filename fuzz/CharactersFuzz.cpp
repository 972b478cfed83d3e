// The characters file: load, show every saved character as the page does, save, load again.
// A file that loads is written back byte for byte (whole records only); one that does not
// load is never touched.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "character/CharactersFile.h"
#include "character/Roster.h"
#include "character/StatFormulas.h"
#include "character/StatInput.h"
#include "fuzz/FuzzCheck.h"
#include "gamedb/GameDatabase.h"
#include "tests/fakes/MemoryFiles.h"

namespace velmora::fuzz {
namespace {

void CheckShown(const CharacterType& c) {
  FUZZ_REQUIRE(IsUtf8(c.GetName()));
  FUZZ_REQUIRE(c.ShownClass() >= 1 && c.ShownClass() <= kClassCount);
  FUZZ_REQUIRE(c.ShownLevel() >= 1 && c.ShownLevel() <= kMaxLevel);
  FUZZ_REQUIRE(c.ShownSwordRank() >= 1 && c.ShownSwordRank() <= kMaxRank);
  FUZZ_REQUIRE(c.ShownMagicRank() >= 1 && c.ShownMagicRank() <= kMaxRank);
}

// The model side of choosing a saved character in the list, then of editing it.
void ShowOnPage(Roster& roster, std::size_t row) {
  FUZZ_REQUIRE(roster.Load(row));
  CharacterType& c = roster.Current();
  CheckShown(c);
  c.Class = c.ShownClass();
  const CharacterFigures figures = RecalculateCharacter(Db(), c);
  for (int k = 1; k <= 5; ++k) FUZZ_REQUIRE(figures.Shown[k] == TruncateShown(figures.Derived[k]));
  CheckShown(c);

  CharacterType edited = c;
  ApplyStatInput(Db(), edited, edited.ShownLevel(), edited.STR, edited.INT, edited.DEX);
  const int budget =
      PointBudget(Db(), edited.ShownClass(), edited.Level, edited.SwordRank, edited.MagicRank);
  FUZZ_REQUIRE(edited.STR + edited.INT + edited.DEX + edited.FreePoints == budget ||
               edited.FreePoints == 0);
  FUZZ_REQUIRE(edited.STR + edited.INT + edited.DEX <= budget);
  RecalculateCharacter(Db(), edited);
  ResetCharacter(Db(), edited, edited.ShownLevel());
  RecalculateCharacter(Db(), edited);
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::BuildAllTables(velmora::Db());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  using namespace velmora::fuzz;
  // Every file lives in memory; the folder only gives the names.
  static ScratchFolder scratch{"characters"};
  const std::filesystem::path& folder = scratch.Path();
  const std::filesystem::path file = folder / kCharactersFileName;

  testing::MemoryFiles files;
  const std::vector<std::uint8_t> input(data, data + size);
  files.Files[file] = input;

  Roster roster;
  const auto loaded = CharactersFile(folder, files).Read(roster);
  const std::size_t records = size / kCharacterRecordSize;
  FUZZ_REQUIRE(roster.SavedCount() == std::min(records, kMaxSavedCharacters));
  FUZZ_REQUIRE(loaded.has_value() == (records <= kMaxSavedCharacters));
  FUZZ_REQUIRE(roster.ReadFailed() == !loaded.has_value());

  for (std::size_t row = 0; row < roster.SavedCount(); ++row) ShowOnPage(roster, row);
  FUZZ_REQUIRE(!roster.Load(roster.SavedCount()));

  const auto saved = CharactersFile(folder, files).Write(roster);
  if (!loaded) {
    // Too many records: the file is left exactly as it was.
    FUZZ_REQUIRE(!saved && saved.error().What == RosterError::Kind::Skipped);
    FUZZ_REQUIRE(files.Files.size() == 1 && files.Files.at(file) == input);
    return 0;
  }
  FUZZ_REQUIRE(saved.has_value());
  if (records == 0) {
    FUZZ_REQUIRE(*saved == SaveOutcome::Removed && files.Files.empty());
    return 0;
  }
  FUZZ_REQUIRE(*saved == SaveOutcome::Written && files.Files.size() == 1);
  const std::vector<std::uint8_t>& written = files.Files.at(file);
  FUZZ_REQUIRE(written.size() == records * kCharacterRecordSize);
  FUZZ_REQUIRE(std::equal(written.begin(), written.end(), input.begin()));

  Roster again;
  FUZZ_REQUIRE(CharactersFile(folder, files).Read(again).has_value());
  FUZZ_REQUIRE(again.SavedCount() == roster.SavedCount());
  for (std::size_t row = 0; row < again.SavedCount(); ++row)
    FUZZ_REQUIRE(again.Saved(row) == roster.Saved(row));
  return 0;
}
