// The cost of one frame of the whole engine and game while a formation battle is fought.
#include <benchmark/benchmark.h>

#include "WarmBattle.h"
#include "platform/audio/AudioSource.h"

namespace tv {
namespace {

// One iteration is one frame (fixed 1/60 s) of N fighting units, half per side. Units do not die here
// (GameModel::CharactersCanDie is off), so every frame carries all N; the battle first runs 10 s so that both
// sides have met and fight, advance, take cover and reload as they do in the level-21 battle. Sounds are on: every
// swing and shot plays through the scene's sound bank (on the silent audio back end), counted in "sounds".
void BM_FormationBattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench::WarmBattle battle(state, n);
  if (!battle.ready()) return;
  const long soundsBefore = AudioSource::clipsStarted;
  for (auto _ : state) battle.engine.Step();
  state.counters["units"] = test::BattleScenario::LiveUnits();
  state.counters["sounds"] = benchmark::Counter(static_cast<double>(AudioSource::clipsStarted - soundsBefore),
                                                benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FormationBattleFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
