#pragma once
// The "Multiplayer" scene hosting on loopback, with a bare ENet peer as the joining device: its player object exists
// on the host as the server's copy, so the host plays a two-player battle and the peer can send anything at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "multiplayer/ArcherMultiplayer.h"
#include "multiplayer/CharacterManagerMultiplayer.h"
#include "multiplayer/CharacterMultiplayer.h"
#include "multiplayer/GameManagerMultiplayer.h"
#include "multiplayer/MobileMultiplayer.h"
#include "multiplayer/TwoPlayerRunReport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetManager.h"
#include "platform/net/NetSession.h"
#include "platform/net/RawEnet.h"

namespace tv::test {

inline std::string GameAssetsRoot() {
  const char* root = std::getenv("TORVALINE_ASSETS");
  return root ? root : "assets";
}

/// The statics of the two-player classes as at process start.
inline void ResetTwoPlayerStatics() {
  CharacterManagerMultiplayer::selectionMode = false;
  MobileMultiplayer::camEnabled = true;
  MobileMultiplayer::deployMode = false;
  MobileMultiplayer::selectionModeMove = false;
  GameManagerMultiplayer::battleEnded = false;
  TwoPlayerRunReport::Get() = TwoPlayerRunReport{};
}

class TwoPlayerScene : public testing::Test {
 public:
  void SetUp() override {
    ResetTwoPlayerStatics();
    ASSERT_TRUE(engine.LoadSceneNow("Multiplayer"));
    engine.Step();
    manager = FindObjectOfType<NetManager>(true);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->StartHost(0));
    peer = std::make_unique<RawEnet>(RawEnet::Client(manager->session()->port()));
    ASSERT_TRUE(PumpUntil([&] { return peer->connected(); }));
    peer->Send(RawEnet::Hello());
    ASSERT_TRUE(PumpUntil([&] { return GameManagerMultiplayer::PlayerCount() == 2; }));
    Step(3);
    ASSERT_NE(Host(), nullptr);
    ASSERT_NE(Joiner(), nullptr);
  }
  void TearDown() override {
    peer.reset();
    ResetTwoPlayerStatics();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.Step();
      if (peer) peer->Service();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  bool PumpUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }

  NetSession* Session() const { return manager->lastSession(); }
  /// The player object of `slot` on the host.
  GameObject* Player(int slot) const {
    for (NetIdentity* id : Session()->Identities())
      if (id->isPlayer() && id->ownerSlot() == slot) return id->gameObject();
    return nullptr;
  }
  CharacterManagerMultiplayer* Host() const { return Player(0) ? Player(0)->GetComponent<CharacterManagerMultiplayer>() : nullptr; }
  /// The server's copy of the joining player's command post.
  CharacterManagerMultiplayer* Joiner() const { return Player(1) ? Player(1)->GetComponent<CharacterManagerMultiplayer>() : nullptr; }
  static int Units() { return static_cast<int>(FindObjectsOfType<CharacterMultiplayer>().size()); }

  /// Spawns a unit of `path` on the host for `slot`, with `side`'s tags set at once.
  GameObject* SpawnUnit(const std::string& path, glm::vec3 at, int slot, int side) {
    GameObject* go = Session()->Instantiate(path, at, glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(go && Session()->Spawn(go, slot));
    auto* u = go->GetComponent<CharacterMultiplayer>();
    go->SetTag(side == 1 ? "Player 1 unit" : "Player 2 unit");
    u->attackTag = side == 1 ? "Player 2 unit" : "Player 1 unit";
    u->attackCastleTag = side == 1 ? "Player 2 castle" : "Player 1 castle";
    return go;
  }

  /// The framed command `method` of `component` with the arguments already written into `args`.
  static std::vector<uint8_t> Frame(NetComponent* component, std::string_view method, const NetWriter& args) {
    NetWriter body;
    body.Int(component->netId());
    uint32_t index = 0;
    const auto& all = component->identity()->netComponents();
    for (uint32_t i = 0; i < all.size(); ++i)
      if (all[i].get() == component) index = i;
    body.Int(index);
    body.Int(static_cast<uint32_t>(component->netTable()->FindMethod(method)));
    body.Bytes(args.bytes());
    return RawEnet::Frame(NetMsg::Command, body);
  }
  /// The peer sends it.
  void Send(NetComponent* component, std::string_view method, const NetWriter& args) { peer->Send(Frame(component, method, args)); }

  Engine engine{{.assets = GameAssetsRoot()}};
  NetManager* manager = nullptr;
  std::unique_ptr<RawEnet> peer;
};

}  // namespace tv::test
