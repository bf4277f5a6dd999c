// Frame cost of the renderer on Mesa's software rasterizer, offscreen at 1280 x 720.
#include <benchmark/benchmark.h>

#include <memory>

#include "SharedRenderer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SampleFrames.h"

namespace tv {
namespace {

OffscreenRenderer* Shared() { return bench::SharedRenderer(); }

// One iteration = one whole frame: `range(0)` posed stick figures, 20 solids, terrain, effects and the full
// battle UI, waited for until the GPU is done. The poses advance each frame as in a running battle.
void BM_RenderBattle(benchmark::State& state) {
  OffscreenRenderer* renderer = Shared();
  if (!renderer) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  const int figures = static_cast<int>(state.range(0));
  float time = 0.0f;
  RenderFrame frame = SampleFrames::Battle(figures, 20, 1280, 720, time);
  renderer->Render(frame, 1280, 720);  // warm the caches: texts, textures
  renderer->Finish();
  RenderStats stats;
  for (auto _ : state) {
    state.PauseTiming();
    time += 1.0f / 60.0f;
    frame = SampleFrames::Battle(figures, 20, 1280, 720, time);
    state.ResumeTiming();
    stats = renderer->Render(frame, 1280, 720);
    renderer->Finish();
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
}
BENCHMARK(BM_RenderBattle)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// The UI alone: texts come from the string cache after the first frame.
void BM_RenderBattleUi(benchmark::State& state) {
  OffscreenRenderer* renderer = Shared();
  if (!renderer) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  RenderFrame frame = SampleFrames::Battle(0, 0, 1280, 720);
  frame.cameras.clear();
  for (auto _ : state) {
    renderer->Render(frame, 1280, 720);
    renderer->Finish();
  }
}
BENCHMARK(BM_RenderBattleUi)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tv
