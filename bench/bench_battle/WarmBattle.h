#pragma once
// The battle benchmarks' shared set-up: a quiet engine whose units never die (every frame carries all of them),
// and a battle fought for 10 s before the measured frames, so that both sides have met.
#include <benchmark/benchmark.h>

#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tv::bench {

class WarmBattle {
 public:
  static constexpr double kWarmUpSeconds = 10.0;

  WarmBattle() { GameModel::CharactersCanDie = false; }
  ~WarmBattle() { GameModel::CharactersCanDie = true; }
  WarmBattle(const WarmBattle&) = delete;
  WarmBattle& operator=(const WarmBattle&) = delete;

  Engine& engine() { return engine_; }
  /// Given whether the scenario was built: skips the benchmark when it was not, else fights the warm-up.
  bool Ready(benchmark::State& state, bool built) {
    if (!built) {
      state.SkipWithError("the Game scene or a unit template is missing");
      return false;
    }
    engine_.RunSeconds(kWarmUpSeconds);
    return true;
  }

 private:
  LogCapture quiet_;
  Engine engine_;
};

}  // namespace tv::bench
