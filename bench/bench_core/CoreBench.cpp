// Per-frame costs of the engine core: update dispatch, template cloning, the delayed-call scheduler.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "support/TempAssets.h"

namespace tv {
namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  float speed = 1;
  void Update() override { ++ticks; }
  void Tick() { ++ticks; }
};
TV_COMPONENT(Ticker, Component) {
  t.Field("speed", &Ticker::speed);
  t.Method("Tick", &Ticker::Tick);
}

// One iteration dispatches one frame's Update to N components.
void BM_UpdateDispatch(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) GameObject::Create("t")->AddComponent<Ticker>();
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

// One iteration clones a 10-object template (and destroys it again outside the timing).
void BM_Instantiate(benchmark::State& state) {
  test::TempAssets assets;
  std::string children;
  for (int i = 0; i < 9; ++i)
    children += std::string(i ? "," : "") + R"({"name": "part)" + std::to_string(i) +
                R"(", "position": [0, 1, 0], "components": [{"type": "Ticker", "speed": 2}]})";
  assets.Write("resources/Bench/Unit.json",
               R"({"name": "Unit", "components": [{"type": "Ticker", "speed": 3}], "children": [)" + children + "]}");
  Engine engine({.assets = assets.root()});
  const Template* t = Resources::LoadTemplate("Bench/Unit");
  std::vector<GameObject*> made;
  for (auto _ : state) {
    made.push_back(Instantiate(t, glm::vec3(1, 0, 1), glm::quat(1, 0, 0, 0)));
    if (made.size() == 256) {
      state.PauseTiming();
      for (GameObject* g : made) Object::Destroy(g);
      made.clear();
      engine.Step();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_Instantiate);

// One iteration is one frame with N delayed calls pending, a few of them due; the cost should grow as log N.
void BM_InvokeScheduler(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  auto* t = GameObject::Create("t")->AddComponent<Ticker>();
  for (int i = 0; i < n; ++i) t->InvokeRepeating("Tick", 0.5f + 0.001f * i, n * 0.001f);
  engine.RunFrames(30);
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_InvokeScheduler)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace tv
