// The cost of one frame of the whole engine and game while a castle battle is fought, beside the formation battle's.
#include <benchmark/benchmark.h>

#include "WarmBattle.h"
#include "units/CastleBattleScenario.h"

namespace tv {
namespace {

// One iteration is one frame (fixed 1/60 s) of N units on the 0_3 field, half per side, one in five a miner at its
// pile, the others fighting; units do not die, and the controller counts its tags and sums its castles every frame.
void BM_CastleBattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench::WarmBattle battle(state, [n](Engine& e) { return test::CastleBattleScenario::Build(e, n); });
  if (!battle.ready()) return;
  for (auto _ : state) battle.engine.Step();
  state.counters["units"] = test::BattleScenario::LiveUnits();
  state.counters["piles"] = static_cast<double>(GameModel::GoldResources.size());
  state.SetItemsProcessed(state.iterations() * n);
  GameModel::LocationInfo = nullptr;
}
BENCHMARK(BM_CastleBattleFrame)->Arg(50)->Arg(100)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
