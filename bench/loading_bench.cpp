// Start-up loading on the full sample data folder: the eight maps and every table row's
// picture, as the loading window's timer runs them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "SampleDataMain.h"
#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "gamedb/GameDatabase.h"
#include "ui/PictureList.h"

namespace {

using velmora::TfrmLoad;
using velmora::TfrmMain;

// Both windows as the program makes them, the timer stopped, the tables and pages built as
// during the timer's wait; torn down with the windows.
struct Windows {
  Windows() {
    velmora::ReleaseTables(velmora::Db());
    frmMain = std::make_unique<TfrmMain>(velmora::DesktopMessages(), QString());
    frmLoad = std::make_unique<TfrmLoad>(*frmMain);
    frmLoad->timStart->stop();
    frmMain->Chars = velmora::Roster();
    frmLoad->BuildTables();
    frmMain->BuildPages();
  }
  ~Windows() {
    frmMain->hide();
    frmLoad.reset();
    frmMain.reset();
  }
  void ReadAhead() {
    frmLoad->ReadAhead();
    while (frmLoad->ReadingAhead()) QCoreApplication::processEvents();
  }
  std::unique_ptr<TfrmLoad> frmLoad;
  std::unique_ptr<TfrmMain> frmMain;
};

// What is timed in each round: the loading sequence, with the files read ahead first or not,
// or only the reading ahead.
enum class Timed { Sequence, SequenceAfterReadAhead, ReadAhead };

void RunRounds(benchmark::State& state, Timed timed) {
  for (auto _ : state) {
    state.PauseTiming();
    auto windows = std::make_unique<Windows>();
    if (timed == Timed::SequenceAfterReadAhead) windows->ReadAhead();
    state.ResumeTiming();
    if (timed == Timed::ReadAhead) {
      windows->ReadAhead();
    } else {
      windows->frmLoad->timStartTimer();
      benchmark::DoNotOptimize(windows->frmMain->Pictures.imgMob.Count());
    }
    state.PauseTiming();
    windows.reset();
    state.ResumeTiming();
  }
}

void BM_LoadingSequence(benchmark::State& state) { RunRounds(state, Timed::Sequence); }
BENCHMARK(BM_LoadingSequence)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same sequence once the files have been read ahead during the timer's wait, as at a real
// start on this machine: what is left on the way to the main window.
void BM_LoadingSequenceAfterReadAhead(benchmark::State& state) {
  RunRounds(state, Timed::SequenceAfterReadAhead);
}
BENCHMARK(BM_LoadingSequenceAfterReadAhead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reading every map and picture file ahead, as the loading window does while it waits.
void BM_ReadAhead(benchmark::State& state) { RunRounds(state, Timed::ReadAhead); }
BENCHMARK(BM_ReadAhead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ComposeCell(benchmark::State& state) {
  QImage picture(120, 170, QImage::Format_RGB32);
  picture.fill(Qt::darkYellow);
  velmora::PictureList list(QSize(135, 190));
  for (auto _ : state) {
    QImage cell = velmora::ComposeCell(picture, list.CellSize());
    benchmark::DoNotOptimize(velmora::MaskedPicture(cell).bits());
  }
}
BENCHMARK(BM_ComposeCell)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return velmora::bench::RunOnSampleData(argc, argv); }
