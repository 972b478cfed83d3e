// Showing a quest point on the full sample data: the map, the markers of the quest's points
// on it, the labels and the point list, with the repaint of the map picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "SampleDataMain.h"
#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "gamedb/GameDatabase.h"
#include "quests/QuestNavigation.h"
#include "quests/QuestPage.h"

namespace {

using velmora::Db;
using velmora::QuestType;

// A quest with five points, all on one map, so every marker is drawn.
QuestType FivePointQuest() {
  QuestType q;
  q.Name = "Пять точек";
  q.Level = 50;
  for (std::uint8_t k = 1; k <= 5; ++k) {
    q.PointMap[k] = 4;
    q.PointX[k] = static_cast<std::uint8_t>(40 * k);
    q.PointY[k] = static_cast<std::uint8_t>(250 - 40 * k);
    q.PointText[k] = "точка";
  }
  return q;
}

class QuestPageBench {
 public:
  QuestPageBench() {
    velmora::ReleaseTables(velmora::Db());
    frmMain_ = std::make_unique<velmora::TfrmMain>(velmora::DesktopMessages(), QString());
    frmLoad_ = std::make_unique<velmora::TfrmLoad>(*frmMain_);
    frmMain_->Chars = velmora::Roster();
    frmLoad_->timStartTimer();
    // The first quest of the table becomes the five-point quest.
    if (Db().Quests.HighSlot() >= 1) Db().Quests.Row(1) = FivePointQuest();
    frmMain_->pg->setCurrentWidget(frmMain_->PageOf<velmora::QuestPage>());
    frmMain_->show();
  }
  ~QuestPageBench() {
    frmMain_->hide();
    frmLoad_.reset();
    frmMain_.reset();
  }
  velmora::QuestPage& Page() { return *frmMain_->PageOf<velmora::QuestPage>(); }

 private:
  std::unique_ptr<velmora::TfrmMain> frmMain_;
  std::unique_ptr<velmora::TfrmLoad> frmLoad_;
};

void BM_ShowQuestPoint(benchmark::State& state) {
  QuestPageBench bench;
  velmora::QuestPage& page = bench.Page();
  if (Db().Quests.HighSlot() < 1) {
    state.SkipWithError("no quests in the sample data");
    return;
  }
  for (auto _ : state) {
    page.ShowQuestPoint(0, 1);
    page.pbQ->repaint();
  }
}
BENCHMARK(BM_ShowQuestPoint)->Unit(benchmark::kMicrosecond);

void BM_ComposeQuestPoint(benchmark::State& state) {
  const QuestType q = FivePointQuest();
  const velmora::MapLoaded loaded = [](int) { return true; };
  for (auto _ : state)
    benchmark::DoNotOptimize(velmora::ComposeQuestPoint(q, 0, {}, loaded).Drawing.size());
}
BENCHMARK(BM_ComposeQuestPoint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return velmora::bench::RunOnSampleData(argc, argv); }
