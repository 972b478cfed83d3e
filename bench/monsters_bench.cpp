// The monster atlas on the full sample data folder: decoding one spawn file, and a whole click
// in the monster list with every monster of map 1 selected (file reads and repaint included).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "SampleDataMain.h"
#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "gamedb/GameDatabase.h"
#include "monsters/MonsterPage.h"
#include "monsters/SpawnFile.h"

namespace {

// The spawn file of "Shade", the last monster of map 1.
std::vector<std::uint8_t> SampleSpawnFile() {
  auto read = velmora::ReadSpawnFile(velmora::SpawnFileName("Shade"));
  return read && *read ? **read : std::vector<std::uint8_t>();
}

void BM_DecodeSpawn(benchmark::State& state) {
  const std::vector<std::uint8_t> file = SampleSpawnFile();
  if (file.empty()) {
    state.SkipWithError("sample spawn file missing");
    return;
  }
  for (auto _ : state) {
    auto points = velmora::DecodeSpawn(file);
    benchmark::DoNotOptimize(points->data());
  }
  state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_DecodeSpawn)->Unit(benchmark::kMicrosecond);

void BM_ReadAndDecodeSpawn(benchmark::State& state) {
  for (auto _ : state) {
    auto read = velmora::ReadSpawnFile(velmora::SpawnFileName("Shade"));
    auto points = velmora::DecodeSpawn(**read);
    benchmark::DoNotOptimize(points->data());
  }
}
BENCHMARK(BM_ReadAndDecodeSpawn)->Unit(benchmark::kMicrosecond);

void BM_ListMobClickWholeMap1(benchmark::State& state) {
  velmora::ReleaseTables(velmora::Db());
  auto frmMain = std::make_unique<velmora::TfrmMain>(velmora::DesktopMessages(), QString());
  auto frmLoad = std::make_unique<velmora::TfrmLoad>(*frmMain);
  frmMain->Chars = velmora::Roster();
  frmLoad->timStartTimer();
  velmora::MonsterPage* page = frmMain->PageOf<velmora::MonsterPage>();
  frmMain->pg->setCurrentWidget(page);
  page->SelectMobMap(1);
  page->listMob->selectAll();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    page->listMobClick();
    QCoreApplication::processEvents();  // the repaint of the map view and the panel
  }
  state.counters["monsters"] = static_cast<double>(page->listMob->selectedItems().size());
  frmMain->hide();
}
BENCHMARK(BM_ListMobClickWholeMap1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return velmora::bench::RunOnSampleData(argc, argv); }
