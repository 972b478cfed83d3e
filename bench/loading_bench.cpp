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
#include "gamedb/InitUnit.h"
#include "ui/PictureList.h"

namespace {

using velmora::TfrmLoad;
using velmora::TfrmMain;

void BM_LoadingSequence(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    velmora::ReleaseTables();
    auto frmLoad = std::make_unique<TfrmLoad>();
    auto frmMain = std::make_unique<TfrmMain>(frmLoad.get());
    frmMain->Chars = velmora::Roster();
    frmMain->BuildPages();  // done while the timer waits, as at a real start
    state.ResumeTiming();
    frmLoad->timStartTimer();
    benchmark::DoNotOptimize(frmMain->Pictures.imgMob.Count());
    state.PauseTiming();
    frmMain->hide();
    frmMain.reset();
    frmLoad.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadingSequence)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same sequence once the files have been read ahead during the timer's wait, as at a real
// start on this machine: what is left on the way to the main window.
void BM_LoadingSequenceAfterReadAhead(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    velmora::ReleaseTables();
    auto frmLoad = std::make_unique<TfrmLoad>();
    auto frmMain = std::make_unique<TfrmMain>(frmLoad.get());
    frmLoad->timStart->stop();
    frmMain->Chars = velmora::Roster();
    frmMain->BuildPages();
    frmLoad->ReadAhead();
    while (frmLoad->ReadingAhead()) QCoreApplication::processEvents();
    state.ResumeTiming();
    frmLoad->timStartTimer();
    benchmark::DoNotOptimize(frmMain->Pictures.imgMob.Count());
    state.PauseTiming();
    frmMain->hide();
    frmMain.reset();
    frmLoad.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadingSequenceAfterReadAhead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reading every map and picture file ahead, as the loading window does while it waits.
void BM_ReadAhead(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    velmora::ReleaseTables();
    auto frmLoad = std::make_unique<TfrmLoad>();
    auto frmMain = std::make_unique<TfrmMain>(frmLoad.get());
    frmLoad->timStart->stop();
    frmMain->BuildPages();
    state.ResumeTiming();
    frmLoad->ReadAhead();
    while (frmLoad->ReadingAhead()) QCoreApplication::processEvents();
    state.PauseTiming();
    frmMain.reset();
    frmLoad.reset();
    state.ResumeTiming();
  }
}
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
