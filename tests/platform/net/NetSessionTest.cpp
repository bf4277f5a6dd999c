// A host and a client in one process: players, commands, remote calls, spawns, destroys, ownership and leaving.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/net/NetTestParts.h"

namespace tv::test {
namespace {

TEST_F(NetPair, EachConnectionGetsAPlayerOwnedByItsSlotOnEveryDevice) {
  Host();
  NetManager* client = Join();
  ASSERT_TRUE(client->isClientActive());
  NetSession* cs = client->session();
  EXPECT_EQ(cs->localSlot(), 1);
  ASSERT_TRUE(PumpUntil([&] { return cs->playerCount() == 2; }));
  EXPECT_EQ(host->session()->playerCount(), 2);
  EXPECT_EQ(host->session()->connectedSlots(), (std::vector<int>{0, 1}));
  NetIdentity* mine = PlayerOf(cs, 1);
  NetIdentity* hosts = PlayerOf(cs, 0);
  ASSERT_TRUE(mine && hosts);
  EXPECT_TRUE(mine->isLocalPlayer() && mine->hasAuthority() && !mine->isServer() && mine->isClient());
  EXPECT_FALSE(hosts->isLocalPlayer() || hosts->hasAuthority());
  EXPECT_TRUE(PlayerOf(host->session(), 0)->isLocalPlayer());
  EXPECT_TRUE(PlayerOf(host->session(), 1)->isServer());
  // The local-player start comes before Start, on both devices.
  for (NetIdentity* id : {mine, PlayerOf(host->session(), 0)}) {
    EXPECT_EQ(Comp<NetTestPlayer>(id)->localStarts, 1);
    EXPECT_TRUE(Comp<NetTestPlayer>(id)->localStartBeforeStart);
  }
  EXPECT_EQ(Comp<NetTestPlayer>(hosts)->localStarts, 0);
}

TEST_F(NetPair, AHostCommandRunsAtOnceAndSendsNothing) {
  Host();
  Join();
  Step(5);
  auto* player = Comp<NetTestPlayer>(PlayerOf(host->session(), 0));
  const uint64_t sent = host->session()->stats().sent;
  player->CallCommand("CmdHello", 7, glm::vec3(1, 2, 3));
  ASSERT_EQ(player->commands.size(), 1u);
  EXPECT_EQ(player->commands[0].n, 7);
  Step(3);
  EXPECT_EQ(host->session()->stats().sent, sent);
}

TEST_F(NetPair, ARemoteCallRunsOnEveryClientTheHostsAtItsNextDispatch) {
  Host();
  NetManager* client = Join();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->playerCount() == 2; }));
  auto* onHost = Comp<NetTestPlayer>(PlayerOf(host->session(), 0));
  auto* onClient = Comp<NetTestPlayer>(PlayerOf(client->session(), 0));
  onHost->CallRpc("RpcEcho", 5);
  EXPECT_TRUE(onHost->echoes.empty()) << "not inline";
  Step();
  EXPECT_EQ(onHost->echoes, std::vector<int>{5});
  ASSERT_TRUE(PumpUntil([&] { return !onClient->echoes.empty(); }));
  EXPECT_EQ(onClient->echoes, std::vector<int>{5});
}

TEST_F(NetPair, ASpawnReachesTheClientBeforeACallNamingItAndADestroyBeforeTheNextCall) {
  Host();
  NetManager* client = Join();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->playerCount() == 2; }));
  NetSession* hs = host->session();
  auto* onHost = Comp<NetTestPlayer>(PlayerOf(hs, 0));
  auto* onClient = Comp<NetTestPlayer>(PlayerOf(client->session(), 0));

  GameObject* unit = hs->Instantiate("T/Unit", {3, 0, 4}, glm::quat(1, 0, 0, 0));
  unit->GetComponent<NetTestUnit>()->clickedPosition.Set({1, 1, 1});
  ASSERT_TRUE(hs->Spawn(unit, /*ownerSlot=*/1));
  onHost->CallRpc("RpcName", unit);
  ASSERT_TRUE(PumpUntil([&] { return onClient->namedCalls == 1; }));
  GameObject* copy = onClient->named[0].get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, unit);
  auto* copyId = copy->GetComponent<NetIdentity>();
  EXPECT_EQ(copyId->netId(), unit->GetComponent<NetIdentity>()->netId());
  EXPECT_TRUE(copyId->hasAuthority()) << "owned by the client's slot";
  EXPECT_EQ(copy->transform()->position(), glm::vec3(3, 0, 4));
  EXPECT_EQ(copy->GetComponent<NetTestUnit>()->clickedPosition.get(), glm::vec3(1, 1, 1)) << "the spawn's state";

  Object::Destroy(unit);
  onHost->CallRpc("RpcName", unit);
  ASSERT_TRUE(PumpUntil([&] { return onClient->namedCalls == 2; }));
  EXPECT_EQ(onClient->named[1].get(), nullptr);
  EXPECT_FALSE(onClient->named[0]) << "the copy went with the server's object";
}

TEST_F(NetPair, AClientMayDropItsOwnCopyAndLaterMessagesForItGoQuietly) {
  Host();
  NetManager* client = Join();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->playerCount() == 2; }));
  NetSession* hs = host->session();
  auto* onHost = Comp<NetTestPlayer>(PlayerOf(hs, 0));
  GameObject* unit = hs->Instantiate("T/Unit", {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(hs->Spawn(unit));
  const uint32_t netId = unit->GetComponent<NetIdentity>()->netId();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->Find(netId) != nullptr; }));
  Object::Destroy(client->session()->Find(netId)->gameObject());
  Step();
  LogCapture log;
  unit->GetComponent<NetTestUnit>()->clickedPosition.Set({4, 4, 4});
  onHost->CallRpc("RpcName", unit);
  auto* onClient = Comp<NetTestPlayer>(PlayerOf(client->session(), 0));
  ASSERT_TRUE(PumpUntil([&] { return onClient->namedCalls == 1; }));
  EXPECT_EQ(onClient->named[0].get(), nullptr);
  Step(10);
  EXPECT_EQ(client->session()->stats().dropped, 0u);
  EXPECT_FALSE(log.Contains("dropped"));
  EXPECT_TRUE(unit->IsAlive()) << "the server's object is untouched";
}

TEST_F(NetPair, SynchronizedFieldsFollowTheServerAndALateJoinerStartsFromTheCurrentState) {
  Host(/*maxConnections=*/2);
  NetSession* hs = host->session();
  GameObject* unit = hs->Instantiate("T/Unit", {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(hs->Spawn(unit));
  auto* u = unit->GetComponent<NetTestUnit>();
  u->currentTargetPosition.Set({5, 6, 7});
  NetManager* late = Join("Late");
  NetTestUnit* copy = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    NetIdentity* id = late->session()->Find(unit->GetComponent<NetIdentity>()->netId());
    return (copy = Comp<NetTestUnit>(id)) != nullptr;
  }));
  EXPECT_EQ(copy->currentTargetPosition.get(), glm::vec3(5, 6, 7));
  EXPECT_TRUE(PumpUntil([&] { return PlayerOf(late->session(), 1) != nullptr; })) << "then its player";
  u->goingToClickedPos.Set(true);
  ASSERT_TRUE(PumpUntil([&] { return copy->goingToClickedPos.get(); }));
  EXPECT_FALSE(copy->hasAuthority()) << "nobody owns it";
  EXPECT_TRUE(u->hasAuthority()) << "the server acts for an object nobody owns";
}

TEST_F(NetPair, ACommandFromTheOwnerRunsOnTheServerAndOneFromAnyoneElseIsRefused) {
  Host();
  NetManager* client = Join();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->playerCount() == 2; }));
  auto* mine = Comp<NetTestPlayer>(PlayerOf(client->session(), 1));
  auto* hostsCopy = Comp<NetTestPlayer>(PlayerOf(client->session(), 0));
  auto* mineOnServer = Comp<NetTestPlayer>(PlayerOf(host->session(), 1));
  auto* hostsOnServer = Comp<NetTestPlayer>(PlayerOf(host->session(), 0));
  int refusals = 0;
  host->session()->onCommandRefused.Add(nullptr, [&](int slot, std::string method) {
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(method, "CmdHello");
    ++refusals;
  });
  LogCapture log;
  mine->CallCommand("CmdHello", 1, glm::vec3(0, 1, 0));
  hostsCopy->CallCommand("CmdHello", 2, glm::vec3(0, 2, 0));
  ASSERT_TRUE(PumpUntil([&] { return refusals == 1 && mineOnServer->commands.size() == 1; }));
  EXPECT_EQ(mineOnServer->commands[0].n, 1);
  EXPECT_EQ(mineOnServer->commands[0].v, glm::vec3(0, 1, 0));
  EXPECT_TRUE(hostsOnServer->commands.empty());
  EXPECT_EQ(host->session()->stats().refused, 1u);
  EXPECT_TRUE(log.Contains("refused CmdHello from connection 1"));
  EXPECT_TRUE(mine->commands.empty()) << "a client's command runs only on the server";
}

TEST_F(NetPair, MessagesKeepFlowingAtTimeScaleZero) {
  Host();
  NetManager* client = Join();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->playerCount() == 2; }));
  Time::SetTimeScale(0);
  GameObject* unit = host->session()->Instantiate("T/Unit", {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(host->session()->Spawn(unit));
  const uint32_t netId = unit->GetComponent<NetIdentity>()->netId();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->Find(netId) != nullptr; }));
  unit->GetComponent<NetTestUnit>()->clickedPosition.Set({2, 0, 0});
  auto* copy = Comp<NetTestUnit>(client->session()->Find(netId));
  EXPECT_TRUE(PumpUntil([&] { return copy->clickedPosition.get() == glm::vec3(2, 0, 0); }));
  Comp<NetTestPlayer>(PlayerOf(host->session(), 0))->CallRpc("RpcEcho", 3);
  auto* onClient = Comp<NetTestPlayer>(PlayerOf(client->session(), 0));
  EXPECT_TRUE(PumpUntil([&] { return onClient->echoes == std::vector<int>{3}; }));
  Time::SetTimeScale(1);
}

TEST_F(NetPair, ALeaversPlayerGoesEverywhereItsOtherObjectsStayOwnerlessAndItKeepsItsCopies) {
  Host();
  NetManager* client = Join();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->playerCount() == 2; }));
  NetSession* hs = host->session();
  GameObject* unit = hs->Instantiate("T/Unit", {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(hs->Spawn(unit, 1));
  const uint32_t netId = unit->GetComponent<NetIdentity>()->netId();
  ASSERT_TRUE(PumpUntil([&] { return client->session()->Find(netId) != nullptr; }));
  Handle<GameObject> copy = client->session()->Find(netId)->gameObject();
  Handle<GameObject> leaverOnServer = PlayerOf(hs, 1)->gameObject();
  std::vector<std::string> reasons;
  host->onDisconnect.Add(nullptr, [&](int slot, std::string why) { reasons.push_back(std::to_string(slot) + " " + why); });

  client->StopClient();
  EXPECT_FALSE(client->isClientActive());
  ASSERT_TRUE(PumpUntil([&] { return !reasons.empty(); }));
  EXPECT_EQ(reasons[0], "1 left");
  Step();
  EXPECT_FALSE(leaverOnServer) << "the leaver's player object is destroyed";
  EXPECT_EQ(unit->GetComponent<NetIdentity>()->ownerSlot(), -1);
  EXPECT_EQ(hs->playerCount(), 1);
  ASSERT_TRUE(copy) << "the client keeps its copies";
  EXPECT_EQ(copy->GetComponent<NetIdentity>()->netId(), 0u) << "unnetworked";
}

}  // namespace
}  // namespace tv::test
