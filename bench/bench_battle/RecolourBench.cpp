// The cost of a colour pick while a battle's units are on show: every enabled unit's colour component hears the
// pick and takes the new colour from the scene's table.
#include <benchmark/benchmark.h>

#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/ColorSelectController.h"
#include "units/BattleScenario.h"

namespace tv {
namespace {

// N units of the level-21 mix in "Game" (half of them the enemy's, who keep colour 0); one iteration is one pick.
void BM_RecolourUnits(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LogCapture quiet;
  GameModel::CharactersCanDie = false;
  {
    Engine engine;
    if (!test::BattleScenario::Build(engine, n)) {
      state.SkipWithError("the Game scene or a unit template is missing");
      return;
    }
    engine.RunSeconds(0.1);  // every unit has started and put its colour on
    int colour = 0;
    for (auto _ : state) {
      colour = colour % 3 + 1;
      GameModel::SetPlayerColor(colour);
      ColorSelectController::OnColorSelectedInvoke();
    }
    state.counters["listeners"] = static_cast<double>(ColorSelectController::OnColorSelected.count());
  }
  GameModel::CharactersCanDie = true;
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RecolourUnits)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tv
