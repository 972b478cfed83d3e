// What the player waits for on the loadout page with a large roster: 200 saved characters with
// 10 full sets each (every part filled with upgrades, slots and craft bonuses). Choosing another
// character shows its chosen set; choosing a set shows it. Each is measured up to the page drawn
// again, as it is on the screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BigRoster.h"
#include "bench/SampleDataMain.h"
#include "character/Roster.h"
#include "gamedb/GameDatabase.h"
#include "loadout/LoadoutPage.h"
#include "loadout/SetsFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The roster, and a page that read its sets from a file of the size a save writes.
struct Bench {
  Roster Characters;
  std::unique_ptr<LoadoutPage> Page;
};

Bench& Planned() {
  static Bench bench = [] {
    Bench b;
    BigRoster big = TwoHundredWithTenSets();
    b.Characters = big.Characters;
    const RosterSets& sets = big.Sets;
    std::string pattern = (fs::temp_directory_path() / "velmora-sets-page-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    if (!SetsFile(pattern).Write(b.Characters, sets)) std::abort();
    b.Page = std::make_unique<LoadoutPage>(Db(), b.Characters, fs::path(pattern));
    b.Page->setFont(QFont("Tahoma", 8));
    b.Page->resize(1001, 558);
    b.Page->show();
    fs::remove_all(pattern);
    return b;
  }();
  return bench;
}

void BM_ChooseCharacterWithTenSets(benchmark::State& state) {
  Bench& b = Planned();
  std::size_t row = 0;
  for (auto _ : state) {
    row = (row + 1) % 200;
    b.Characters.Load(row);
    b.Page->CurrentCharacterChanged();
    b.Page->repaint();
  }
  if (b.Page->CurrentSets().Sets.size() != 10) state.SkipWithError("the sets were not read");
}
BENCHMARK(BM_ChooseCharacterWithTenSets)->Unit(benchmark::kMillisecond);

void BM_ChooseSet(benchmark::State& state) {
  Bench& b = Planned();
  int set = 0;
  for (auto _ : state) {
    set = (set + 3) % 10;
    b.Page->ChooseSet(set);
    b.Page->repaint();
  }
}
BENCHMARK(BM_ChooseSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) { return velmora::bench::RunOnBuiltTables(argc, argv); }
