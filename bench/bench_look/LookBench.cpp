// The cost of dressing the battlefield, against a formation battle's frame in the same run: rebuilding the forest
// field for a new level, and frames of ribbons fresh and after ten minutes of drawing.
#include <benchmark/benchmark.h>

#include "../bench_battle/WarmBattle.h"
#include "LookScenario.h"
#include "platform/core/Log.h"
#include "ui/ObstaclesGenerator.h"

namespace tv {
namespace {

// The yardstick: one frame of N fighting units (as bench_battle times it).
void BM_FormationBattleFrame(benchmark::State& state) {
  bench::WarmBattle battle(state, static_cast<int>(state.range(0)));
  if (!battle.ready()) return;
  for (auto _ : state) battle.engine.Step();
}
BENCHMARK(BM_FormationBattleFrame)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

// One iteration = a level change: the field's delayed rebuild (every obstacle destroyed and drawn anew) and the
// next frame with its physics step, which takes the new trigger pieces in.
void BM_ObstacleFieldBuild(benchmark::State& state) {
  LogCapture quiet;
  Engine engine;
  ObstacleGeneratorRoot* root = bench::BuildForest(engine);
  if (!root) {
    state.SkipWithError("Game/ObstaclesGeneratorForest is missing");
    return;
  }
  int level = GameModel::Level();
  for (auto _ : state) {
    GameModel::SetLevel(++level);
    root->Init();
    engine.Step();  // the rebuild is due 0.01 s on
    engine.Step();
  }
  int obstacles = 0;
  for (ObstaclesGenerator* g : root->GetComponentsInChildren<ObstaclesGenerator>()) obstacles += g->transform()->childCount();
  state.counters["obstacles"] = obstacles;
  GameModel::SetLevel(3);
}
BENCHMARK(BM_ObstacleFieldBuild)->Iterations(60)->Unit(benchmark::kMillisecond);

void RibbonFrames(benchmark::State& state, double warmSeconds) {
  LogCapture quiet;
  Engine engine;
  bench::MakeCirclingRibbons(static_cast<int>(state.range(0)));
  engine.RunSeconds(warmSeconds);
  for (auto _ : state) engine.Step();
}

// One iteration = one frame of N ribbons being drawn, one second of them shown.
void BM_TrailEmitters(benchmark::State& state) { RibbonFrames(state, 2.0); }
BENCHMARK(BM_TrailEmitters)->Arg(100)->Iterations(600)->Unit(benchmark::kMillisecond);

// The same after ten minutes of drawing: faded cross-sections are dropped, so the frame costs the same.
void BM_TrailEmittersAged(benchmark::State& state) { RibbonFrames(state, 600.0); }
BENCHMARK(BM_TrailEmittersAged)->Arg(100)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
