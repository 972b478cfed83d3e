#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QUndoStack>
#include <cstdlib>

#include "bench/SampleDataMain.h"
#include "character/CharacterPage.h"
#include "character/CharacterRecord.h"
#include "character/Roster.h"
#include "gamedb/GameDatabase.h"
#include "ui/PictureLists.h"

namespace velmora {
namespace {

// The character page's undo over a full roster (255 saved characters): 1,000 steps, each a
// finished edit of a stat (the fields take turns, so no two steps merge), then all of them
// undone and redone. Reported per step: the time to make it (the edit with its snapshot), to
// undo and to redo it, and the memory the steps hold (the heap grown by the 1,000 steps).
void BM_ThousandUndoSteps(benchmark::State& state) {
  PictureLists pictures;
  AddBuiltInPictures(pictures);
  constexpr int kSteps = 1000;
  for (auto _ : state) {
    state.PauseTiming();
    Roster chars;
    for (int i = 0; i < 255; ++i) {
      CharacterType c = DefaultCharacter();
      c.Level = static_cast<std::uint8_t>(i % 150 + 1);
      chars.Current() = c;
      chars.Add();
    }
    chars.Current() = DefaultCharacter();
    CharacterPage page(chars, Db(), pictures.imgCharClas);
    page.PrepareCharacterPage();
    page.edCharStatChange(CharacterView::StatField::Level, 150);
    page.ForgetUndoSteps();
    const std::size_t heapBefore = mallinfo2().uordblks;
    state.ResumeTiming();

    const CharacterView::StatField fields[] = {CharacterView::StatField::STR,
                                               CharacterView::StatField::INT,
                                               CharacterView::StatField::DEX};
    for (int step = 0; step < kSteps; ++step)
      page.edCharStatChange(fields[step % 3], 10 + step % 50);
    state.PauseTiming();
    const std::size_t heapAfter = mallinfo2().uordblks;
    state.counters["bytes_per_step"] =
        static_cast<double>(heapAfter - heapBefore) / static_cast<double>(kSteps);
    state.counters["steps"] = page.UndoSteps()->count();
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) page.UndoSteps()->undo();
    for (int step = 0; step < kSteps; ++step) page.UndoSteps()->redo();
  }
  state.SetItemsProcessed(state.iterations() * kSteps * 3);
}
BENCHMARK(BM_ThousandUndoSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) { return velmora::bench::RunOnBuiltTables(argc, argv); }
