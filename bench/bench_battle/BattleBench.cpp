// The cost of one frame of the whole engine and game while a formation battle is fought.
#include <benchmark/benchmark.h>

#include "model/GameModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "units/BattleScenario.h"

namespace tv {
namespace {

constexpr double kWarmUpSeconds = 10.0;

// One iteration is one frame (fixed 1/60 s) of N fighting units, half per side. Units do not die here
// (GameModel::CharactersCanDie is off), so every frame carries all N; the battle first runs 10 s so that both
// sides have met and fight, advance, take cover and reload as they do in the level-21 battle. Sounds are on: every
// swing and shot plays through the scene's sound bank (on the silent audio back end), counted in "sounds".
void BM_FormationBattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LogCapture quiet;
  GameModel::CharactersCanDie = false;
  {
    Engine engine;
    if (!test::BattleScenario::Build(engine, n)) {
      state.SkipWithError("the Game scene or a unit template is missing");
      return;
    }
    engine.RunSeconds(kWarmUpSeconds);
    const long soundsBefore = AudioSource::clipsStarted;
    for (auto _ : state) engine.Step();
    state.counters["units"] = test::BattleScenario::LiveUnits();
    state.counters["sounds"] = benchmark::Counter(static_cast<double>(AudioSource::clipsStarted - soundsBefore),
                                                  benchmark::Counter::kAvgIterations);
  }
  GameModel::CharactersCanDie = true;
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FormationBattleFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
