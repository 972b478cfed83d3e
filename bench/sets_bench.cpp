// The characters' sets file at its largest likely size: 200 saved characters with 10 sets each,
// every part filled with upgrades, slots and craft bonuses. Saving happens when the program
// ends and reading when it starts, each once. And a build's share code with three such sets:
// its length is what a chat has to take.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/BigRoster.h"
#include "character/Roster.h"
#include "gamedb/GameDatabase.h"
#include "loadout/BuildCode.h"
#include "loadout/SetsFile.h"
#include "tests/support/Loadouts.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const GameDatabase& Tables() { return testing::ShippedTables(); }
Loadout Full() { return testing::FullLoadout(); }

using Planned = BigRoster;

const Planned& TwoHundredCharacters() {
  static const Planned planned = TwoHundredWithTenSets();
  return planned;
}

fs::path Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "velmora-sets-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

void BM_SaveSets200x10(benchmark::State& state) {
  const Planned& p = TwoHundredCharacters();
  SetsFile file(Folder());
  for (auto _ : state) {
    if (!file.Write(p.Characters, p.Sets)) state.SkipWithError("the sets were not written");
  }
  std::error_code ec;
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(Folder() / kSetsFileName, ec));
}
BENCHMARK(BM_SaveSets200x10)->Unit(benchmark::kMillisecond);

void BM_ReadSets200x10(benchmark::State& state) {
  const Planned& p = TwoHundredCharacters();
  const GameDatabase& db = Tables();
  if (!SetsFile(Folder()).Write(p.Characters, p.Sets)) {
    state.SkipWithError("the sets were not written");
    return;
  }
  for (auto _ : state) {
    auto read = SetsFile(Folder()).Read(p.Characters, db);
    if (!read || read->Saved.size() != 200) state.SkipWithError("the sets were not read back");
    benchmark::DoNotOptimize(read);
  }
  std::error_code ec;
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(Folder() / kSetsFileName, ec));
}
BENCHMARK(BM_ReadSets200x10)->Unit(benchmark::kMillisecond);

// "Player" at level 60 with three sets of seven parts, every upgrade filled: written and read.
void BM_BuildCode(benchmark::State& state) {
  const GameDatabase& db = Tables();
  CharacterType c = DefaultCharacter();
  c.Level = 60;
  const CharacterSets sets{{{"Прокачка 60", Full()}, {"Середина", Full()}, {"Финал", Full()}}, 1};
  std::size_t chars = 0;
  for (auto _ : state) {
    const std::string code = BuildCode(c, sets);
    auto read = ReadBuildCode(code, db);
    if (!read || read->Sets != sets) state.SkipWithError("the build was not read back");
    chars = code.size();
    benchmark::DoNotOptimize(read);
  }
  state.counters["chars"] = static_cast<double>(chars);
}
BENCHMARK(BM_BuildCode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(velmora::Folder(), ec);
  return 0;
}
