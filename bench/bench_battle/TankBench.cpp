// The cost of one frame of a formation battle in which tanks and turrets fight beside the infantry.
#include <benchmark/benchmark.h>

#include "WarmBattle.h"
#include "platform/core/Time.h"
#include "units/BattleScenario.h"
#include "units/TankShell.h"

namespace tv {
namespace {

// BM_FormationBattleFrame's layout with 30 of its N units tanks of the five kinds (20 enemy, 10 of the player's)
// and 4 of the player's turrets behind them. Nobody dies, so every frame carries them all; the tanks think,
// re-plan towards moving targets and fire all along. Counter `shells`: shots per second of battle time.
void BM_TankBattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench::WarmBattle battle(state, [n](Engine& e) {
    if (!test::BattleScenario::Build(e, n, {.enemyTanks = 20, .playerTanks = 10, .playerTurrets = 4})) return false;
    // Tracked and turretless tanks die below 0 lives even while deaths are off: make them last.
    for (const auto& list : {GameModel::EnemyAllUnits, GameModel::AllyAllUnits})
      for (const auto& unit : list)
        if (BaseCharacter* u = unit ? unit->GetComponent<BaseCharacter>() : nullptr; u && u->IsTank) u->lives = 1e9f;
    return true;
  });
  if (!battle.ready()) return;
  const long long shotsBefore = TankShell::Fired;
  const float timeBefore = Time::time();
  for (auto _ : state) {
    battle.engine.Step();
    battle.quiet.Clear();
  }
  const float seconds = Time::time() - timeBefore;
  state.counters["shells"] = seconds > 0.f ? static_cast<double>(TankShell::Fired - shotsBefore) / seconds : 0.0;
  state.counters["units"] = test::BattleScenario::LiveUnits();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TankBattleFrame)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
