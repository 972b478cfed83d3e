/*
 * Benchmarks the stat formulas and the saving and loading of a full roster through CharactersFile.
 * The file benchmarks work in a private temporary folder that is removed when the benchmark ends.
 * The roster holds kMaxSavedCharacters entries. The load benchmark writes it once before timing,
 * then reads it back in every round.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "character/CharactersFile.h"
#include "character/Roster.h"
#include "character/StatFormulas.h"
#include "gamedb/GameDatabase.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// One call of each, as the stat handler and ShowCharacter make them on every keystroke.
void BM_DerivedValuesAndPointBudget(benchmark::State& state) {
  // The class table is built once, outside the timed loop, on the same Db() that both formulas
  // take.
  BuildCharacterClassTable(Db());
  std::uint16_t stat = 0;
  std::uint8_t cls = 1;
  for (auto _ : state) {
    const DerivedSet d = DerivedValues(Db(), cls, stat, static_cast<std::uint16_t>(stat / 3), 72);
    const std::uint16_t budget = PointBudget(Db(), cls, static_cast<std::uint8_t>(stat % 150 + 1),
                                             static_cast<std::uint8_t>(stat % 10 + 1), 5);
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(budget);
    // The inputs change every round: stat steps by 37 modulo 10000 (0, 37, 74, …), and cls cycles
    // through 1 to 6 (6 % 6 + 1 = 1).
    stat = static_cast<std::uint16_t>((stat + 37) % 10000);
    cls = static_cast<std::uint8_t>(cls % 6 + 1);
  }
}
BENCHMARK(BM_DerivedValuesAndPointBudget);

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place. If it fails, path_ stays empty and the destructor
    // removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

Roster FullRoster() {
  Roster roster;
  roster.Current() = DefaultCharacter();
  // Each entry gets its own level and STR before Add. Levels wrap from 1 to 150, so n = 150 gives
  // level 1 again.
  for (std::size_t n = 0; n < kMaxSavedCharacters; ++n) {
    roster.Current().Level = static_cast<std::uint8_t>(n % 150 + 1);
    roster.Current().STR = static_cast<std::uint16_t>(n * 7);
    roster.Add();
  }
  return roster;
}

void BM_SaveRoster255(benchmark::State& state) {
  TempFolder folder;
  const Roster roster = FullRoster();
  for (auto _ : state) {
    auto saved = CharactersFile(folder.Path()).Write(roster);
    if (!saved) state.SkipWithError(saved.error().Message.SourceText().c_str());
  }
}
BENCHMARK(BM_SaveRoster255)->Unit(benchmark::kMicrosecond);

void BM_LoadRoster255(benchmark::State& state) {
  TempFolder folder;
  // The file is written once, outside the timed loop, so that only Read is measured.
  if (!CharactersFile(folder.Path()).Write(FullRoster()))
    state.SkipWithError("cannot write the file");
  // One roster is read into in every round.
  Roster roster;
  for (auto _ : state) {
    auto loaded = CharactersFile(folder.Path()).Read(roster);
    if (!loaded) state.SkipWithError(loaded.error().Message.SourceText().c_str());
    benchmark::DoNotOptimize(roster.SavedCount());
  }
}
BENCHMARK(BM_LoadRoster255)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
