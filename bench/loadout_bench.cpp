// The loadout page's work on each change of the loadout or of the current character: the needs
// and the plan, the whole view (slot table and plan lines), and the sums of the cards.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "character/CharacterRecord.h"
#include "gamedb/GameDatabase.h"
#include "loadout/Loadout.h"
#include "loadout/LoadoutPlan.h"
#include "loadout/LoadoutTotals.h"
#include "loadout/LoadoutView.h"
#include "loadout/SwapChange.h"
#include "tests/support/Loadouts.h"

namespace velmora {
namespace {

const GameDatabase& Tables() { return testing::ShippedTables(); }

SharedItem Busy(std::uint16_t row, std::uint8_t slots, std::uint8_t option) {
  SharedItem item{row, {}};
  item.State.Upgrade = 7;
  item.State.SlotCount = slots;
  for (int k = 1; k <= slots; ++k) item.State.SlotOption[k] = option;
  item.State.SlotExtended[1] = 1;
  return item;
}

// Every part filled at +7 with slots: the Warrior's Mithril set and Great Sword, a Mithril
// Blade and a Mithril Orb; the options give value, option and capped lines.
Loadout MixedFull() {
  Loadout l;
  for (int part = 1; part <= 4; ++part)
    l.Slots[part] = Busy(static_cast<std::uint16_t>(96 + part), 3, part == 3 ? 11 : 9);
  l.Slots[5] = Busy(10, 2, 4);
  l.Slots[6] = Busy(30, 3, 11);
  l.Slots[7] = Busy(50, 3, 32);
  return l;
}

// Osmium armour and Great Sword at +7 with slots: no item level, so the levels from 1 up to the
// plan's 128 are tried one by one.
Loadout NoItemLevel() {
  Loadout l;
  for (int part = 1; part <= 4; ++part)
    l.Slots[part] = Busy(static_cast<std::uint16_t>(84 + part), 3, 9);
  l.Slots[5] = Busy(8, 2, 4);
  return l;
}

void Plan(benchmark::State& state, const Loadout& loadout, std::uint8_t cls) {
  const GameDatabase& db = Tables();
  StatPlan plan;
  for (auto _ : state) {
    const LoadoutNeeds needs = NeedsOf(db, loadout, cls);
    plan = PlanStats(db, needs, cls, 1, 1);
    benchmark::DoNotOptimize(plan);
  }
  state.counters["outcome"] = static_cast<double>(plan.What);
  state.counters["level"] = plan.Level;
}

// Argument: the character class, 1 to 6.
void BM_NeedsAndPlanFullLoadout(benchmark::State& state) {
  Plan(state, MixedFull(), static_cast<std::uint8_t>(state.range(0)));
}
BENCHMARK(BM_NeedsAndPlanFullLoadout)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

void BM_NeedsAndPlanNoItemLevel(benchmark::State& state) { Plan(state, NoItemLevel(), 1); }
BENCHMARK(BM_NeedsAndPlanNoItemLevel)->Unit(benchmark::kMicrosecond);

// The plan's longest search: needs no level has the points for, no item level, all 150 tried.
void BM_PlanEveryLevelTried(benchmark::State& state) {
  LoadoutNeeds needs;
  needs.AnyItem = true;
  needs.Req = {{9999, 9999, 9999}};
  StatPlan plan;
  for (auto _ : state) {
    plan = PlanStats(Tables(), needs, 1, 1, 1);
    benchmark::DoNotOptimize(plan);
  }
  state.counters["outcome"] = static_cast<double>(plan.What);
}
BENCHMARK(BM_PlanEveryLevelTried)->Unit(benchmark::kMicrosecond);

// What the page does when the current character changes.
void BM_LoadoutViewEvaluate(benchmark::State& state) {
  LoadoutView view(Tables());
  view.Replace(MixedFull());
  CharacterType c = DefaultCharacter();
  c.STR = 500;
  c.INT = 60;
  c.DEX = 120;
  for (auto _ : state) {
    view.Evaluate(c);
    benchmark::DoNotOptimize(view.Rows().data());
  }
}
BENCHMARK(BM_LoadoutViewEvaluate)->Unit(benchmark::kMicrosecond);

// A change of class: the items the class may use change, so the totals are counted again.
void BM_LoadoutViewEvaluateClassChange(benchmark::State& state) {
  LoadoutView view(Tables());
  view.Replace(MixedFull());
  CharacterType c = DefaultCharacter();
  c.Level = 150;
  for (auto _ : state) {
    c.Class = c.Class == 1 ? 3 : 1;
    view.Evaluate(c);
    benchmark::DoNotOptimize(view.Totals().data());
  }
}
BENCHMARK(BM_LoadoutViewEvaluateClassChange)->Unit(benchmark::kMicrosecond);

// What a swap changes, as the equipment page would ask on every upgrade click: a full set, the
// sword's part weighed against another sword.
void BM_SwapChange(benchmark::State& state) {
  const Loadout set = MixedFull();
  SharedItem sword{1, {}};
  sword.State.Upgrade = 7;
  sword.State.SlotCount = 2;
  CharacterType c = DefaultCharacter();
  for (auto _ : state) benchmark::DoNotOptimize(WhatASwapChanges(Tables(), set, sword, c));
}
BENCHMARK(BM_SwapChange)->Unit(benchmark::kMicrosecond);

// What the page does when the loadout changes.
void BM_LoadoutTotals(benchmark::State& state) {
  const Loadout loadout = MixedFull();
  for (auto _ : state) benchmark::DoNotOptimize(LoadoutTotals(Tables(), loadout));
}
BENCHMARK(BM_LoadoutTotals)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
