// Loading the battle scene: reading and checking the scene file and every template it uses, then building it.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace tv {
namespace {

// One iteration loads "Game" from the shipped assets with the template cache emptied first (outside the timing),
// so that every template file is read, merged and compiled again.
void BM_LoadGameScene(benchmark::State& state) {
  LogCapture quiet;
  Engine engine;
  for (auto _ : state) {
    state.PauseTiming();
    Resources::ClearCache();
    quiet.Clear();
    state.ResumeTiming();
    if (!engine.LoadSceneNow("Game")) state.SkipWithError("the Game scene did not load");
  }
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
