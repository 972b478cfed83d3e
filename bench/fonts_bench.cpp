// Adding the face with Tahoma's metrics at start: what it adds to the program's start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <cstdlib>

#include "ui/Fonts.h"

namespace {

// What the first window does with the fonts: Qt reads the installed fonts on the first question.
void MeasureText() {
  benchmark::DoNotOptimize(QFontMetrics(QFont("Tahoma", 8)).horizontalAdvance("Great Sword"));
}

// The program's case: fontconfig is up (Qt started it), Qt has not read its font list yet.
// The reading that follows is not counted, since the first window does it in any case.
void BM_AddFacesBeforeFirstText(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QFontDatabase::removeAllApplicationFonts();
    state.ResumeTiming();
    const bool added = velmora::AddTahomaMetricFaces();
    state.PauseTiming();
    MeasureText();
    state.ResumeTiming();
    if (!added) {
      state.SkipWithError("no faces added: is fonts-wine installed, or Tahoma itself?");
      break;
    }
  }
}
BENCHMARK(BM_AddFacesBeforeFirstText)->Unit(benchmark::kMicrosecond);

// For comparison: adding the faces once Qt has read its list makes it read every font again
// at the next text, which is counted here.
void BM_AddFacesAfterFirstText(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QFontDatabase::removeAllApplicationFonts();
    MeasureText();
    state.ResumeTiming();
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
      QFontDatabase::addApplicationFont(QString::fromLatin1(velmora::kWineFontFolder) + '/' + file);
    MeasureText();
  }
}
BENCHMARK(BM_AddFacesAfterFirstText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  MeasureText();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
