// The formation battle with the later kinds' extras in it: energy-ball circles, spinning spikes, land sharks with
// their tails, head sprites and giants that widen on attack (no walking bombs, so every frame carries all N units).
#include <benchmark/benchmark.h>

#include "WarmBattle.h"
#include "platform/core/GameObject.h"
#include "units/BattleScenario.h"
#include "units/EnergyBall.h"

namespace tv {
namespace {

void BM_ExtrasBattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // About a quarter of each side: three of the enemy's ten kinds, two of the player's six (one of them allied).
  static constexpr test::BattleScenario::EnemyKinds kEnemy = {
      "TerrorPistolA", "CircleEnemy", "TerrorAK47",     "SpikyZombie",    "TerrorMP5K",
      "TerrorMAC10",   "LandShark",   "TerrorShotgunA", "TerrorShotgunB", "TerrorM249"};
  static constexpr test::BattleScenario::PlayerKinds kPlayer = {"Rifleman", "ArmyM4",       "GiantZombie",
                                                                "ArmyM4",   "CircleEnemyB", "Zombie0"};
  bench::WarmBattle battle(state, [n](Engine& e) {
    return test::BattleScenario::Build(e, n, {}, kEnemy, kPlayer);
  });
  if (!battle.ready()) return;
  double inFlight = 0;
  int samples = 0;
  int frame = 0;
  for (auto _ : state) {
    battle.engine.Step();
    if (++frame % 30 == 0) {
      state.PauseTiming();
      inFlight += static_cast<double>(FindObjectsOfType<EnergyBall>().size());
      ++samples;
      state.ResumeTiming();
    }
  }
  state.counters["balls"] = samples ? inFlight / samples : 0.0;
  state.counters["units"] = test::BattleScenario::LiveUnits();
}
BENCHMARK(BM_ExtrasBattleFrame)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
