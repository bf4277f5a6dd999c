// The cost of showing a zone on the running map against cloning the same zone template bare. Showing a zone makes
// the zone object, starts its location buttons (each reads its lock and completion flags, from memory) and runs
// one frame; the clone does the same template's clone and destroy over one frame. Compare both in one run:
//   bench_campaign --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include "campaign/MapScreenController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"

namespace tv {
namespace {

constexpr int kZone = 0;  // open, seven buttons, two of them won

struct QuietLog {
  QuietLog() { SetLogSink([](LogLevel, std::string_view) {}); }
  ~QuietLog() { SetLogSink({}); }
};

void PrepareProgress() {
  PlayerPrefs::SetInt("LEVEL", kZone);
  PlayerPrefs::SetInt("0_0COMPLETE", 1);
  PlayerPrefs::SetInt("0_1COMPLETE", 1);
}

// One iteration: zone 0 shown on a running map (its buttons started with their lock reads), one frame.
void BM_ZoneView(benchmark::State& state) {
  QuietLog quiet;
  Engine engine;  // the game's own assets
  PrepareProgress();
  if (!engine.LoadSceneNow("Map")) return state.SkipWithError("no Map scene");
  engine.Step();
  MapScreenController* map = MapScreenController::Instance.get();
  if (!map) return state.SkipWithError("no map controller");
  for (auto _ : state) {
    map->SetZone(kZone);
    engine.Step();
  }
}
BENCHMARK(BM_ZoneView)->Unit(benchmark::kMicrosecond);

// One iteration: the same zone template cloned and destroyed over one frame, with nothing else of the map.
void BM_ZoneTemplateClone(benchmark::State& state) {
  QuietLog quiet;
  Engine engine;  // the game's own assets
  PrepareProgress();
  const Template* zone = Resources::LoadTemplate(MapScreenController::ZoneTemplatePath(kZone));
  if (!zone) return state.SkipWithError("no zone template");
  GameObject* current = nullptr;
  for (auto _ : state) {
    if (current) Object::Destroy(current);
    current = Instantiate(zone);
    engine.Step();
  }
}
BENCHMARK(BM_ZoneTemplateClone)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tv
