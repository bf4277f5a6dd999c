// One arrow a cycle on both devices: the host asks for every archer's shot and pushes its arrow once; a joining
// device pushes the arrow the server names, once, when it arrives.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "multiplayer/ArcherMultiplayer.h"
#include "multiplayer/CharacterMultiplayer.h"
#include "multiplayer/TwoPlayerFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetManager.h"

namespace tv::test {
namespace {

TEST(ArcherMultiplayer, EachCycleGivesOneArrowPushedOnceOnEachDevice) {
  ResetTwoPlayerStatics();
  Engine engine{{.assets = GameAssetsRoot()}};
  auto* host = GameObject::Create("Host")->AddComponent<NetManager>();
  ASSERT_TRUE(host->StartHost(0));
  auto* client = GameObject::Create("Client")->AddComponent<NetManager>();
  ASSERT_TRUE(client->StartClient("127.0.0.1", host->session()->port()));
  auto step = [&](int n) {
    for (int i = 0; i < n; ++i) {
      engine.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  };
  for (int i = 0; i < 600 && !client->isClientActive(); ++i) step(1);
  ASSERT_TRUE(client->isClientActive());

  NetSession* hs = host->session();
  GameObject* archer = hs->Instantiate("Multiplayer/Archer", {0, 3, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(archer && hs->Spawn(archer, 0));
  const uint32_t id = archer->GetComponent<NetIdentity>()->netId();
  NetIdentity* copyId = nullptr;
  for (int i = 0; i < 600 && !(copyId = client->session()->Find(id)); ++i) step(1);
  ASSERT_NE(copyId, nullptr);
  step(2);
  // Both copies fight a target standing within reach (their own dummies: the decision is not under test here).
  for (GameObject* go : {archer, copyId->gameObject()}) {
    GameObject* dummy = GameObject::Create("Dummy");
    dummy->transform()->SetPosition({0, 3, 6});
    auto* u = go->GetComponent<CharacterMultiplayer>();
    u->currentTarget = dummy;
    u->currentTargetPosition.Assign(dummy->transform()->position());
    u->destination = CharacterMultiplayer::kChase;
  }
  auto* onHost = archer->GetComponent<ArcherMultiplayer>();
  auto* onClient = copyId->gameObject()->GetComponent<ArcherMultiplayer>();
  constexpr float kSeconds = 8.f;
  step(static_cast<int>(kSeconds * 60));
  const float cycle = 0.8f;  // the attack state's length
  const int cycles = static_cast<int>(kSeconds / cycle);
  EXPECT_GE(onHost->thrown, cycles - 2);
  EXPECT_LE(onHost->thrown, cycles + 1);
  EXPECT_NEAR(onClient->thrown, onHost->thrown, 2) << "the joining device pushes each arrow it is given, once (some in flight)";
  EXPECT_LE(onClient->thrown, onHost->thrown) << "never more than the server made";
  ResetTwoPlayerStatics();
}

}  // namespace
}  // namespace tv::test
