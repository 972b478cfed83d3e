#pragma once

// Shared mains of the benchmarks that need a widget application. RunOnSampleData writes the
// sample data into a temporary folder with the generator, makes that the current directory (the
// program reads its data from there) and runs the registered benchmarks on the offscreen platform
// by default; RunOnBuiltTables runs them there over the built-in tables alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "gamedb/GameDatabase.h"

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

inline int RunOnBuiltTables(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  BuildAllTables(Db());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace velmora::bench
