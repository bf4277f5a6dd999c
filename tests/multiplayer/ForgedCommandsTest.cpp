// The server owns the truth: what a joining device asks for is checked, and forged requests change nothing.
#include <cmath>
#include <limits>

#include "multiplayer/TwoPlayerFixture.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"

namespace tv::test {
namespace {

// Packs the arguments of CmdSpawnUnit in the order the server reads them: position first, then the
// unit index. The cast keeps the bits of a negative index, so -1 travels as 32 set bits.
NetWriter Spawn(glm::vec3 at, int unit) {
  NetWriter w;
  w.Vector(at);
  w.Int(static_cast<uint32_t>(unit));
  return w;
}

// The joining player's half has positive x, and unit 0 costs 20, so 100 gold must fall to exactly
// 80.
TEST_F(TwoPlayerScene, APaidRequestOnTheOwnHalfDeploysForTheJoiningPlayer) {
  Joiner()->gold = 100.f;
  const int before = Units();
  Send(Joiner(), "CmdSpawnUnit", Spawn({10, 3, 0}, 0));
  ASSERT_TRUE(PumpUntil([&] { return Units() == before + 1; }));
  Step(2);
  EXPECT_EQ(Joiner()->gold, 80.f);
  std::vector<GameObject*> theirs = GameObject::FindGameObjectsWithTag("Player 2 unit");
  ASSERT_EQ(theirs.size(), 1u);
  // Slots count from 0: the host holds slot 0 and the joining device slot 1, while the tags count
  // the players from 1.
  EXPECT_EQ(theirs[0]->GetComponent<NetIdentity>()->ownerSlot(), 1);
  EXPECT_EQ(theirs[0]->GetComponent<CharacterMultiplayer>()->attackTag, "Player 1 unit");
}

TEST_F(TwoPlayerScene, ForgedRequestsChangeNothing) {
  // A unit of the host's near the joiner's bomb, and an archer of the joiner's for the shot request.
  Time::SetTimeScale(0.f);  // the units stand still; the network does not
  // Stands exactly where the bomb request below aims, so an explosion that was let through would
  // show in its lives.
  GameObject* mine = SpawnUnit("Multiplayer/Fighter", {5, 3, 10}, 0, 1);
  GameObject* archer = SpawnUnit("Multiplayer/Archer", {20, 3, -20}, 1, 2);
  Step(2);
  struct Case {
    const char* name;
    std::function<void(TwoPlayerScene&)> send;
  };
  // Every ordered comparison with NaN is false, so a range check written as "reject if below or
  // above" would let it pass.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"another player's post", [](TwoPlayerScene& t) { t.Send(t.Host(), "CmdSpawnUnit", Spawn({-10, 3, 0}, 0)); }},
      {"index -1", [](TwoPlayerScene& t) { t.Send(t.Joiner(), "CmdSpawnUnit", Spawn({10, 3, 0}, -1)); }},
      {"index 99", [](TwoPlayerScene& t) { t.Send(t.Joiner(), "CmdSpawnUnit", Spawn({10, 3, 0}, 99)); }},
      {"NaN", [nan](TwoPlayerScene& t) { t.Send(t.Joiner(), "CmdSpawnUnit", Spawn({nan, 3, 0}, 0)); }},
      {"wrong half", [](TwoPlayerScene& t) { t.Send(t.Joiner(), "CmdSpawnUnit", Spawn({-10, 3, 0}, 0)); }},
      {"off the ground", [](TwoPlayerScene& t) { t.Send(t.Joiner(), "CmdSpawnUnit", Spawn({10, 3, 500}, 0)); }},
      {"unpaid", [](TwoPlayerScene& t) {
         t.Joiner()->gold = 19.f;
         t.Send(t.Joiner(), "CmdSpawnUnit", Spawn({10, 3, 0}, 0));
       }},
      {"uncharged bomb", [](TwoPlayerScene& t) {
         // Half a charge is not enough, and the refusal must leave both the fighter and the list
         // of spawned objects alone.
         t.Joiner()->bombProgress = 0.5f;
         NetWriter w;
         w.Vector({5, 3, 10});
         t.Send(t.Joiner(), "CmdSpawnExplosion", w);
       }},
      {"kill claim", [](TwoPlayerScene& t) {
         // The server counts kills itself when a unit dies, so a device's own claim must not move
         // either counter.
         NetWriter w;
         w.String("Player 1 unit");
         w.String("Swordsman");
         t.Send(t.Joiner(), "CmdEnemyUnitKilled", w);
       }},
      {"shot request", [archer](TwoPlayerScene& t) {
         // The archer does belong to the sender, yet the request must not create an arrow; the
         // count of network identities would reveal one.
         NetWriter w;
         w.Rotation(glm::quat(1, 0, 0, 0));
         t.Send(archer->GetComponent<ArcherMultiplayer>(), "CmdShoot", w);
       }},
  };
  for (const Case& c : cases) {
    // One below the price of 20, and set anew for each row so that a charge would be seen as a
    // change from 19.
    Joiner()->gold = 19.f;
    Joiner()->bombProgress = 0.f;
    const int units = Units();
    const int k1 = Host()->player1kills, k2 = Host()->player2kills;
    const size_t identities = Session()->Identities().size();
    c.send(*this);
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // the request time to arrive and be handled before the checks.
    Step(20);
    EXPECT_EQ(Units(), units) << c.name;
    EXPECT_EQ(Session()->Identities().size(), identities) << c.name << ": nothing spawned";
    EXPECT_EQ(Joiner()->gold, 19.f) << c.name;
    EXPECT_EQ(Host()->player1kills, k1) << c.name;
    EXPECT_EQ(Host()->player2kills, k2) << c.name;
    // Stops the test here if the fighter is gone, because the next check reads its component.
    ASSERT_TRUE(mine->IsAlive()) << c.name;
    EXPECT_EQ(mine->GetComponent<CharacterMultiplayer>()->lives, 100.f) << c.name;
  }
}

// With no gold none of the requests can be paid, so the unit count must stay put while the sheer
// number of them, 5 times 600, gets the sender dropped.
TEST_F(TwoPlayerScene, AFloodingPeerIsDroppedWithNothingDeployed) {
  Joiner()->gold = 0.f;
  const int units = Units();
  // Many requests to a packet, so that they arrive within the second however the loopback paces the packets.
  const std::vector<uint8_t> one = Frame(Joiner(), "CmdSpawnUnit", Spawn({10, 3, 0}, 0));
  std::vector<uint8_t> packet;
  for (int i = 0; i < 600; ++i) packet.insert(packet.end(), one.begin(), one.end());
  for (int i = 0; i < 5; ++i) peer->Send(packet);
  // A count of 1 means that only the host is left.
  ASSERT_TRUE(PumpUntil([] { return GameManagerMultiplayer::PlayerCount() == 1; }, 200));
  EXPECT_EQ(Units(), units);
}

/// Taps the host's screen where `world` lies.
void TapAt(TwoPlayerScene& t, glm::vec3 world) {
  // The projected point also carries a depth, which the conversion to two components drops for the
  // mouse.
  const glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
  InputFeed::MouseMove(glm::vec2(s));
  InputFeed::MouseButton(0, true);
  // Press and release each get a frame of their own; within a single frame the press could be
  // missed.
  t.Step();
  InputFeed::MouseButton(0, false);
  t.Step();
}

TEST_F(TwoPlayerScene, TheHostDeploysOnItsOwnHalfWhenPaidAndWarnsOtherwise) {
  struct Case {
    float x;
    float gold;
    bool deployMode;
    bool deploys;
    const char* warning;  // the warning that shows, or null
  } cases[] = {
      {-2.5f, 20, true, true, nullptr},
      {-10, 100, true, true, nullptr},
      {-1.5f, 20, true, false, "Unit deploy warning 2"},
      {10, 100, true, false, "Unit deploy warning 2"},
      {-10, 19, true, false, "gold warning"},
      {-10, 100, false, false, nullptr},
  };
  CharacterManagerMultiplayer* c = Host();
  // Stops the income, so the gold can be compared exactly after the frames a tap takes.
  c->addGold = 0;
  c->selectUnit(0);
  const std::pair<const char*, GameObject*> warnings[] = {{"Unit deploy warning 1", c->deployWarning1.get()},
                                                           {"Unit deploy warning 2", c->deployWarning2.get()},
                                                           {"gold warning", c->goldWarning.get()}};
  for (const Case& k : cases) {
    // Warnings and running coroutines from the row before are cleared first, so that a leftover
    // cannot show or hide a warning in this one.
    for (auto& [name, go] : warnings) go->SetActive(false);
    c->StopAllCoroutines();
    MobileMultiplayer::deployMode = k.deployMode;
    c->gold = k.gold;
    const int units = Units();
    TapAt(*this, {k.x, 3, 0});
    EXPECT_EQ(Units(), units + (k.deploys ? 1 : 0)) << "x " << k.x << " gold " << k.gold;
    EXPECT_EQ(c->gold, k.deploys ? k.gold - 20 : k.gold) << "x " << k.x;
    // All three are checked in each row, so a wrong warning fails as surely as a missing one.
    for (auto& [name, go] : warnings)
      EXPECT_EQ(go->activeSelf(), k.warning && std::string(k.warning) == name) << "x " << k.x << ": " << name;
  }
}

}  // namespace
}  // namespace tv::test
