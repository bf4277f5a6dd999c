// The dressed battlefield's drawing cost: BM_RenderBattle's figures on the forest field with 100 ribbons.
#include <benchmark/benchmark.h>

#include "../bench_look/LookScenario.h"
#include "SharedRenderer.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SampleFrames.h"

namespace tv {
namespace {

// Appends what the scene shows (the field's solids and meshes, the ribbons, sprites and lights) to `frame`.
void AppendScene(const RenderFrame& scene, RenderFrame& frame) {
  for (std::size_t k = 0; k < kSolidKindCount; ++k)
    frame.solids[k].insert(frame.solids[k].end(), scene.solids[k].begin(), scene.solids[k].end());
  frame.meshes.insert(frame.meshes.end(), scene.meshes.begin(), scene.meshes.end());
  frame.sprites.insert(frame.sprites.end(), scene.sprites.begin(), scene.sprites.end());
  frame.particles.insert(frame.particles.end(), scene.particles.begin(), scene.particles.end());
}

// One iteration = one whole frame, as BM_RenderBattle, with the field and ribbons of a running engine added.
void BM_RenderBattleScenery(benchmark::State& state) {
  OffscreenRenderer* renderer = bench::SharedRenderer();
  if (!renderer) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  LogCapture quiet;
  Engine engine;
  if (!bench::BuildForest(engine)) {
    state.SkipWithError("Game/ObstaclesGeneratorForest is missing");
    return;
  }
  bench::MakeCirclingRibbons(100);
  engine.RunSeconds(2.0);
  const int figures = static_cast<int>(state.range(0));
  float time = 0.0f;
  RenderFrame scene, frame;
  RenderStats stats;
  for (auto _ : state) {
    state.PauseTiming();
    engine.Step();
    time += 1.0f / 60.0f;
    scene.Clear();
    RenderSystem::Get()->Collect(scene, 1280, 720);
    frame = SampleFrames::Battle(figures, 20, 1280, 720, time);
    AppendScene(scene, frame);
    state.ResumeTiming();
    stats = renderer->Render(frame, 1280, 720);
    renderer->Finish();
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["ribbons"] = static_cast<double>(scene.meshes.size());
}
BENCHMARK(BM_RenderBattleScenery)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tv
