// One keystroke in the equipment page's search field with every result judged for the current
// character (its level and whether it can wear the item), with "Надену сейчас" off and on, on
// the shipped tables; and the judgement of one item alone.
#include <benchmark/benchmark.h>

#include <string>

#include "character/CharacterRecord.h"
#include "equipment/EquipmentSearch.h"
#include "equipment/Wearable.h"
#include "gamedb/GameDatabase.h"

namespace {

using velmora::CharacterType;
using velmora::GameDatabase;

const GameDatabase& Tables() {
  static const GameDatabase db = [] {
    GameDatabase built;
    velmora::BuildAllTables(built);
    return built;
  }();
  return db;
}

// A Warrior of level 100 with what the grade-6 sword asks: some items fit, most do not.
CharacterType Warrior() {
  CharacterType c = velmora::DefaultCharacter();
  c.Level = 100;
  c.STR = 312;
  c.INT = 35;
  c.DEX = 35;
  return c;
}

void BM_FindForCharacter(benchmark::State& state, const std::string& text, bool wearableOnly) {
  const velmora::EquipmentSearch search(Tables());
  const CharacterType who = Warrior();
  std::size_t results = 0;
  for (auto _ : state) {
    auto found = search.FindFor(text, who, wearableOnly);
    results = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["results"] = static_cast<double>(results);
}
BENCHMARK_CAPTURE(BM_FindForCharacter, one_letter_o_all, std::string("o"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindForCharacter, one_letter_o_wearable, std::string("o"), true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindForCharacter, great_sword_wearable, std::string("great sword"), true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindForCharacter, gauntlet_wa_all, std::string("GAUNTLET (wa"), false)
    ->Unit(benchmark::kMicrosecond);

void BM_WhoCanWear(benchmark::State& state) {
  const CharacterType who = Warrior();
  for (auto _ : state) {
    auto wear = velmora::WhoCanWear(Tables(), 89, who);  // "Shineguard Gauntlet (WA)"
    benchmark::DoNotOptimize(wear.Unmet.data());
  }
}
BENCHMARK(BM_WhoCanWear)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
