// fuzz_sets: the input as the sets file beside a small roster (two identical characters, one
// more of the same name and class, and one of its own). A file that is read gives only sound
// sets and comes back the same after writing and reading again; one that is refused leaves a
// copy of itself, and the file as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "character/Roster.h"
#include "equipment/ItemCode.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/SetsRoster.h"
#include "gamedb/GameDatabase.h"
#include "loadout/SetsFile.h"
#include "tests/fakes/MemoryFiles.h"

namespace velmora::fuzz {
namespace {

void CheckSets(const CharacterSets& c, const GameDatabase& db) {
  FUZZ_REQUIRE(c.Sets.size() <= kMaxSetsPerCharacter);
  FUZZ_REQUIRE(c.Sets.empty() ? c.Chosen == 0 : c.Chosen < c.Sets.size());
  for (const NamedSet& set : c.Sets) {
    FUZZ_REQUIRE(ValidSetName(set.Name) && IsUtf8(set.Name));
    for (int part = 1; part <= kLoadoutParts; ++part) {
      const SharedItem& slot = set.Gear.Slots[part];
      if (slot.Item == 0) continue;
      FUZZ_REQUIRE(LoadoutPart(db, slot.Item) == part);
      FUZZ_REQUIRE(CheckSharedItem(slot, db).has_value());
    }
  }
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
  static ScratchFolder scratch{"sets"};
  static const Roster roster = SetsRoster();
  const std::filesystem::path& folder = scratch.Path();
  const std::filesystem::path file = folder / kSetsFileName;
  const GameDatabase& db = Db();

  testing::MemoryFiles files;
  const std::vector<std::uint8_t> input(data, data + size);
  files.Files[file] = input;

  SetsFile sets(folder, files);
  const auto read = sets.Read(roster, db);
  if (!read) {
    FUZZ_REQUIRE(read.error().What == SetsError::Kind::Damaged);
    FUZZ_REQUIRE(!read.error().Message.Empty() && IsUtf8(read.error().Message.SourceText()));
    FUZZ_REQUIRE(read.error().CopyKept == folder / "VM-Sets.dat.damaged");
    FUZZ_REQUIRE(files.Files.size() == 2 && files.Files.at(read.error().CopyKept) == input);
    FUZZ_REQUIRE(files.Files.at(file) == input);
    return 0;
  }
  FUZZ_REQUIRE(read->Saved.size() == roster.SavedCount());
  for (const CharacterSets& c : read->Saved) CheckSets(c, db);
  CheckSets(read->Current, db);
  for (const OrphanSets& o : read->Orphans) {
    FUZZ_REQUIRE(!o.Sets.Sets.empty());
    CheckSets(o.Sets, db);
  }

  FUZZ_REQUIRE(sets.Write(roster, *read).has_value());
  const auto again = SetsFile(folder, files).Read(roster, db);
  FUZZ_REQUIRE(again.has_value() && *again == *read);
  return 0;
}
