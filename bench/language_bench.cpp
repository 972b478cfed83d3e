// Switching the interface's language on the full program over the sample data: every page
// re-labelled (captions, tips, accessible names, what the views wrote and drew) and the shown
// page painted again. Each round switches to the other language.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <memory>

#include "SampleDataMain.h"
#include "app/LoadUnit.h"
#include "app/MainUnit.h"
#include "gamedb/GameDatabase.h"
#include "ui/Translations.h"

namespace {

using velmora::Language;

void Switch(velmora::TfrmMain& window, Language language) {
  velmora::UseLanguage(language);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  window.repaint();
}

void BM_SwitchLanguage(benchmark::State& state) {
  velmora::ReleaseTables(velmora::Db());
  auto frmMain = std::make_unique<velmora::TfrmMain>(velmora::DesktopMessages(), QString());
  auto frmLoad = std::make_unique<velmora::TfrmLoad>(*frmMain);
  frmLoad->timStart->stop();
  frmLoad->timStartTimer();
  frmMain->show();
  QCoreApplication::processEvents();
  // Every page shown once, as a player who went through them, the last one left in front.
  for (int tab = 0; tab < frmMain->pg->count(); ++tab) {
    frmMain->ShowPage(tab);
    frmMain->repaint();
  }
  Language next = Language::English;
  for (auto _ : state) {
    Switch(*frmMain, next);
    next = next == Language::English ? Language::Russian : Language::English;
  }
  if (frmMain->pg->tabText(0).isEmpty()) state.SkipWithError("no caption");
  Switch(*frmMain, Language::Russian);
  frmMain->hide();
  frmLoad.reset();
  frmMain.reset();
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return velmora::bench::RunOnSampleData(argc, argv); }
