// The action modes' cost on top of a formation battle: the first-person soldier walking and firing through the
// fight, and an airstrike's five rockets bursting among the enemy. Compare each with BM_FormationBattleFrame in
// the same run.
#include <vector>

#include <benchmark/benchmark.h>

#include "WarmBattle.h"
#include "platform/core/Resources.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsWeapon.h"

namespace tv {
namespace {

// One iteration is one frame of the battle of BM_FormationBattleFrame with the first-person soldier in it: it
// walks up the field turning slowly and fires whenever its pistol is ready, reloading from a reserve that never
// runs dry.
void BM_FirstPersonBattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench::WarmBattle battle(state, n);
  if (!battle.ready()) return;
  Engine& engine = battle.engine;
  {
    GameObject* player = Instantiate(Resources::LoadTemplate("Game/AdvancedPlayerMobile"), glm::vec3(0.f, 3.f, -20.f),
                                     glm::quat(1.f, 0.f, 0.f, 0.f));
    if (!player) {
      state.SkipWithError("the first-person player's template is missing");
      return;
    }
    auto* input = player->GetComponent<FpsInput>();
    auto* weapon = player->GetComponent<FpsWeapon>();
    weapon->Give();
    engine.RunSeconds(1.0);  // the soldier starts and settles on the ground
    int frame = 0;
    for (auto _ : state) {
      input->SetMove({0.3f, (frame / 240) % 2 ? -1.f : 1.f});
      input->AddLook({0.2f, 0.f});
      input->PressFire();
      if (weapon->ammo == 0) input->PressReload();
      weapon->reserve = weapon->maxReserve;
      engine.Step();
      ++frame;
    }
    state.counters["hits"] = weapon->hits();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FirstPersonBattleFrame)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

// One iteration is one frame of that battle in which an airstrike's five rockets burst among the enemy (launched
// just above the burst height over the enemy block). Between iterations, untimed, the bursts' effects are cleared
// and the battle runs one more frame, so that every timed frame is a battle meeting one fresh airstrike.
void BM_AirstrikeBurstFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench::WarmBattle battle(state, n);
  if (!battle.ready()) return;
  Engine& engine = battle.engine;
  {
    const Template* rocket = Resources::LoadTemplate("Game/FPSRocket");
    if (!rocket) {
      state.SkipWithError("the rocket template is missing");
      return;
    }
    const glm::quat down = EulerToQuat({90.f, 0.f, 0.f});
    int frame = 0;
    std::vector<Handle<GameObject>> made;
    for (auto _ : state) {
      const size_t before = engine.allObjects().size();
      for (int i = 0; i < 5; ++i) {
        const float x = -25.f + static_cast<float>((frame * 7 + i * 11) % 50);
        const float z = 6.f + static_cast<float>((frame * 3 + i * 5) % 24);
        Instantiate(rocket, glm::vec3(x, 3.5f, z), down);
      }
      engine.Step();
      ++frame;
      state.PauseTiming();
      made.clear();
      const auto& all = engine.allObjects();
      for (size_t k = before; k < all.size(); ++k)
        if (all[k] && all[k]->IsAlive() && !all[k]->transform()->parent()) made.emplace_back(all[k]);
      for (const Handle<GameObject>& go : made)
        if (GameObject* g = go.get()) Object::Destroy(g);
      engine.Step();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AirstrikeBurstFrame)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
