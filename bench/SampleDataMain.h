#pragma once

// Shared main of the benchmarks that run on the sample data: writes it into a temporary
// folder with the generator, makes that the current directory (the program reads its data
// from there) and runs the registered benchmarks on the offscreen platform by default.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

namespace velmora::bench {

inline int RunOnSampleData(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QTemporaryDir data;
  if (!data.isValid() ||
      QProcess::execute(QStringLiteral(VELMORA_SAMPLEDATA_TOOL), {data.path()}) != 0)
    return 1;
  QDir::setCurrent(data.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace velmora::bench
