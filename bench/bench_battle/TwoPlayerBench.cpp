// The cost of one hosting device's frame of a two-player battle, and the traffic it sends a joining device.
#include <benchmark/benchmark.h>

#include "model/Castle.h"
#include "multiplayer/CharacterManagerMultiplayer.h"
#include "multiplayer/CharacterMultiplayer.h"
#include "multiplayer/GameManagerMultiplayer.h"
#include "multiplayer/TwoPlayerRules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/net/NetManager.h"
#include "platform/net/NetSession.h"

namespace tv {
namespace {

constexpr double kWarmUpSeconds = 10.0;

// One iteration is one frame (1/60 s) of the hosting device with N units, half a side, a quarter of them archers,
// that have met and fight without dying (their lives and the castles' are out of reach). A client session in the
// same process receives everything the host sends (its copies are kept inactive, so they cost the host nothing);
// "bytes_per_unit_s" is what ENet put on the wire per unit and second of the measured frames.
void BM_TwoPlayerFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LogCapture quiet;
  Engine engine;
  if (!engine.LoadSceneNow("Multiplayer")) return state.SkipWithError("no Multiplayer scene");
  engine.Step();
  NetManager* manager = FindObjectOfType<NetManager>(true);
  if (!manager || !manager->StartHost(0)) return state.SkipWithError("cannot host");
  NetSession client;
  client.factory = [](const std::string& path, const glm::vec3& pos, const glm::quat& rot) -> GameObject* {
    const Template* t = Resources::LoadTemplate(path);
    GameObject* go = t ? Instantiate(t, pos, rot) : nullptr;
    if (go) go->SetActive(false);
    return go;
  };
  std::string error;
  if (!client.StartClient("127.0.0.1", manager->session()->port(), error)) return state.SkipWithError(error.c_str());
  for (int i = 0; i < 2000 && !(client.isClient() && GameManagerMultiplayer::PlayerCount() == 2 && client.playerCount() == 2); ++i)
    engine.Step();
  GameManagerMultiplayer* local = GameManagerMultiplayer::Local();
  if (!local || client.playerCount() != 2) return state.SkipWithError("the client did not join");
  auto* post = local->GetComponent<CharacterManagerMultiplayer>();
  NetSession* host = manager->session();

  for (Castle* c : FindObjectsOfType<Castle>()) c->lives = 1e9f;
  for (int i = 0; i < n; ++i) {
    const int side = i % 2 == 0 ? 1 : 2;
    const int row = i / 2;
    const bool archer = row % 4 == 3;
    const float x = (side == 1 ? -1.f : 1.f) * (8.f + static_cast<float>(row % 5) * 3.f);
    const float z = -24.f + static_cast<float>((row / 5) % 17) * 3.f;
    GameObject* go = host->Instantiate(archer ? "Multiplayer/Archer" : "Multiplayer/Fighter", {x, 3.f, z}, glm::quat(1, 0, 0, 0));
    if (!go) return state.SkipWithError("no unit template");
    go->GetComponent<CharacterMultiplayer>()->lives = 1e9f;
    host->Spawn(go, side - 1);
    const int enemy = side == 1 ? 2 : 1;
    post->CallRpc("RpcAddTags", go, std::string(TwoPlayerRules::UnitTag(side)), std::string(TwoPlayerRules::UnitTag(enemy)),
                  std::string(TwoPlayerRules::CastleTag(enemy)), TwoPlayerRules::SideColor(side));
  }
  engine.RunSeconds(kWarmUpSeconds);

  const uint64_t bytesBefore = host->wireBytesSent();
  for (auto _ : state) engine.Step();
  const double seconds = static_cast<double>(state.iterations()) / 60.0;
  state.counters["units"] = static_cast<double>(FindObjectsOfType<CharacterMultiplayer>().size());
  state.counters["bytes_per_unit_s"] = static_cast<double>(host->wireBytesSent() - bytesBefore) / (n * seconds);
  state.counters["client_units"] = static_cast<double>(client.Identities().size());
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TwoPlayerFrame)->Arg(50)->Arg(100)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
