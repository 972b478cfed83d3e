// One keystroke in a page's search field, the search over the tables it answers with: items of
// all nine kinds, monsters of all twelve maps, and the quests of the sample quests file. Each
// text is searched whole, as after its last key; the hits are counted.
#include <benchmark/benchmark.h>

#include <QDir>
#include <string>

#include "SampleDataMain.h"
#include "equipment/EquipmentSearch.h"
#include "gamedb/GameDatabase.h"
#include "monsters/MonsterSearch.h"
#include "quests/QuestSearch.h"
#include "quests/QuestsFile.h"

namespace {

using velmora::GameDatabase;

const GameDatabase& Tables() {
  static const GameDatabase db = [] {
    GameDatabase built;
    velmora::BuildAllTables(built);
    // The sample data folder is the current directory (see RunOnSampleData).
    (void)velmora::LoadQuestsFile(QDir::currentPath().toStdString(), built.Quests);
    return built;
  }();
  return db;
}

template <class Search>
void RunSearch(benchmark::State& state, const Search& search, const std::string& text) {
  std::size_t hits = 0;
  for (auto _ : state) {
    auto found = search.Find(text);
    hits = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["hits"] = static_cast<double>(hits);
}

void BM_FindItems(benchmark::State& state, const std::string& text) {
  const velmora::EquipmentSearch search(Tables());
  RunSearch(state, search, text);
}
BENCHMARK_CAPTURE(BM_FindItems, one_letter_o, std::string("o"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindItems, gauntlet_wa, std::string("GAUNTLET (wa"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindItems, cyrillic_none, std::string("Меч"))->Unit(benchmark::kMicrosecond);

void BM_FindMonsters(benchmark::State& state, const std::string& text) {
  const velmora::MonsterSearch search(Tables().Monsters);
  RunSearch(state, search, text);
}
BENCHMARK_CAPTURE(BM_FindMonsters, one_letter_e, std::string("e"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindMonsters, zombie, std::string("ZOMBIE"))->Unit(benchmark::kMicrosecond);

void BM_NarrowQuests(benchmark::State& state, const std::string& text) {
  if (Tables().Quests.HighSlot() == 0) {
    state.SkipWithError("sample quests file missing");
    return;
  }
  const velmora::QuestSearch search(Tables().Quests);
  RunSearch(state, search, text);
  state.counters["quests"] = static_cast<double>(Tables().Quests.HighSlot());
}
BENCHMARK_CAPTURE(BM_NarrowQuests, empty_all, std::string(""))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NarrowQuests, cyrillic_word, std::string("ПРИКАЗ"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NarrowQuests, level_range, std::string("30-40"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return velmora::bench::RunOnSampleData(argc, argv); }
