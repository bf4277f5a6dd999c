#pragma once
// The formation battle the battle benchmarks time: N fighting units that do not die (every frame carries all N),
// run 10 s first so that both sides have met and fight, advance, take cover and reload as in the level-21 battle.
#include <benchmark/benchmark.h>

#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "units/BattleScenario.h"

namespace tv::bench {

class WarmBattle {
 public:
  static constexpr double WarmUpSeconds = 10.0;

  /// Builds and warms the battle; when the scene or a template is missing, `ready()` is false and the benchmark
  /// is skipped with the reason.
  WarmBattle(benchmark::State& state, int units)
      : WarmBattle(state, [units](Engine& e) { return test::BattleScenario::Build(e, units); }) {}
  /// The same with a battle of its own: `build(engine)` lays it out and says whether it could.
  template <class Build>
  WarmBattle(benchmark::State& state, Build&& build) {
    if (!build(engine)) {
      state.SkipWithError("the Game scene or a unit template is missing");
      return;
    }
    engine.RunSeconds(WarmUpSeconds);
    ready_ = true;
  }
  bool ready() const { return ready_; }

  LogCapture quiet;

 private:
  struct Immortal {
    Immortal() { GameModel::CharactersCanDie = false; }
    ~Immortal() { GameModel::CharactersCanDie = true; }
  } immortal_;

 public:
  Engine engine;

 private:
  bool ready_ = false;
};

}  // namespace tv::bench
