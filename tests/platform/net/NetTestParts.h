#pragma once
// Networked components, templates and a host-plus-client fixture for the in-process network tests.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetManager.h"
#include "platform/net/NetSession.h"
#include "support/TempAssets.h"

namespace tv::test {

/// A player object: one command, remote calls with a value and with an object.
class NetTestPlayer : public NetComponent {
 public:
  struct Hello {
    int n;
    glm::vec3 v;
  };
  std::vector<Hello> commands;
  std::vector<int> echoes;
  std::vector<Handle<GameObject>> named;
  int namedCalls = 0;
  bool localStartBeforeStart = false;
  int localStarts = 0;
  void CmdHello(int n, glm::vec3 v) { commands.push_back({n, v}); }
  void RpcEcho(int n) { echoes.push_back(n); }
  void RpcName(GameObject* go) {
    ++namedCalls;
    named.push_back(go);
  }
  void OnStartLocalPlayer() override {
    localStartBeforeStart = !started();
    ++localStarts;
  }
};

/// A unit with the three synchronized fields a two-player unit carries.
class NetTestUnit : public NetComponent {
 public:
  SyncVar<glm::vec3> clickedPosition;
  SyncVar<glm::vec3> currentTargetPosition;
  SyncVar<bool> goingToClickedPos;
};

/// Two NetManagers in one engine: "host" and "client" (each a session of its own, on loopback).
class NetPair : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("resources/T/Player.json",
                 R"({"name": "Player", "components": [{"type": "NetIdentity"}, {"type": "NetTestPlayer"}]})");
    assets.Write("resources/T/Unit.json",
                 R"({"name": "Unit", "components": [{"type": "NetIdentity"}, {"type": "NetTestUnit"}]})");
    EngineConfig config;
    config.assets = assets.root();
    engine = std::make_unique<Engine>(config);
  }
  void TearDown() override { engine.reset(); }

  NetManager* MakeManager(const std::string& name, int maxConnections = 1) {
    auto* m = GameObject::Create(name)->AddComponent<NetManager>();
    m->playerPrefab = LoadPrefab("T/Player");
    m->maxConnections = maxConnections;
    return m;
  }
  /// Hosts on a free port.
  NetManager* Host(int maxConnections = 1) {
    host = MakeManager("Host", maxConnections);
    EXPECT_TRUE(host->StartHost(0)) << host->lastError();
    port = host->session()->port();
    return host;
  }
  /// A client that has joined (or ended trying).
  NetManager* Join(const std::string& name = "Client") {
    NetManager* c = MakeManager(name);
    EXPECT_TRUE(c->StartClient("127.0.0.1", port));
    PumpUntil([&] { return c->isClientActive() || (c->lastSession() && c->lastSession()->ended()); });
    return c;
  }
  /// Steps frames (with a breath for the loopback) until `done`, at most `frames`.
  bool PumpUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine->Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  /// The identity of `session` that is `slot`'s player object.
  static NetIdentity* PlayerOf(NetSession* session, int slot) {
    for (NetIdentity* id : session->Identities())
      if (id->isPlayer() && id->ownerSlot() == slot) return id;
    return nullptr;
  }
  template <class T> static T* Comp(NetIdentity* id) { return id ? id->GetComponent<T>() : nullptr; }

  TempAssets assets;
  std::unique_ptr<Engine> engine;
  NetManager* host = nullptr;
  uint16_t port = 0;
};

}  // namespace tv::test
