// The item card: its layout alone, and a whole click (layout and paint on pbE).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "character/CharacterRecord.h"
#include "equipment/EquipmentPage.h"
#include "equipment/ItemCard.h"
#include "gamedb/GameDatabase.h"
#include "ui/Artwork.h"
#include "ui/DrawListPainter.h"
#include "ui/PictureLists.h"

namespace {

using namespace velmora;

// A busy card: +7, three slots, a craft bonus and two requirement blocks.
UpgradeState BusyState() {
  UpgradeState s;
  s.Upgrade = 7;
  s.SlotCount = 3;
  s.SlotOption = {{3, 11, 18}};
  s.SlotExtended = {{1, 1, 0}};
  s.Craft = 5;
  s.CraftLine = 2;
  s.CraftLevel = 4;
  return s;
}

void BM_DrawItemCardLayout(benchmark::State& state) {
  // The font and its metrics are made once, so that only LayoutItemCard is timed.
  QFont font("Arial");
  font.setPointSize(12);
  const FontTextMetrics metrics(font);
  const CharacterType current = DefaultCharacter();
  const UpgradeState upgrade = BusyState();
  for (auto _ : state)
    benchmark::DoNotOptimize(LayoutItemCard(Db(), {}, 30, upgrade, current, metrics));
}
BENCHMARK(BM_DrawItemCardLayout)->Unit(benchmark::kMicrosecond);

void BM_ItemCardClick(benchmark::State& state) {
  const CharacterType current = DefaultCharacter();
  PictureLists pictures;
  // The picture lists are filled before the page is made: a placeholder equipment picture, the
  // blank force icon, then icons 1 to kForceButtonCount.
  pictures.imgEquipment.Add(PlaceholderPicture(pictures.imgEquipment.CellSize()));
  pictures.imgForce.Add(BlankForceIcon());
  for (int k = 1; k <= kForceButtonCount; ++k) pictures.imgForce.Add(ForceIcon(k));
  // The page reads the character through this lambda, which refers to the local current. current
  // outlives the page.
  EquipmentPage page(
      Db(), [&]() -> const CharacterType& { return current; }, pictures);
  // Item 30 is shown with the busy upgrade state once, so every click redraws that same card.
  page.View().ShowUpgradedItem(30, BusyState());
  for (auto _ : state) {
    page.DrawItemCard(30);
    // Touching the canvas bits keeps the paint from being optimised away.
    benchmark::DoNotOptimize(page.pbE->Canvas().constBits());
  }
}
BENCHMARK(BM_ItemCardClick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is used unless QT_QPA_PLATFORM is already set, so the benchmark needs
  // no display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The skin and all tables are set up before any benchmark runs.
  ApplyDarkSkin(app);
  BuildAllTables(Db());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
