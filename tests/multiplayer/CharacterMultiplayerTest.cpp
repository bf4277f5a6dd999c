// The server's decisions for a unit: its movement mode by enemy distance, castle reach and move order; move
// orders that end only once the unit has stopped; castle pieces not named by a number; units without a side.
#include "multiplayer/TwoPlayerFixture.h"
#include "model/Castle.h"
#include "platform/nav/NavMeshAgent.h"

namespace tv::test {
namespace {

TEST_F(TwoPlayerScene, TheServerDecidesTheModeByEnemyDistanceReachAndOrder) {
  // Player 2's main piece "0" stands at x = 40; a swordsman reaches it from 6 away.
  struct Case {
    int mode;
    bool enemyNear, inReach, ordered;
    int expected;
  } cases[] = {
      {CharacterMultiplayer::kMarch, true, false, false, CharacterMultiplayer::kChase},
      {CharacterMultiplayer::kOrdered, true, false, false, CharacterMultiplayer::kChase},
      {CharacterMultiplayer::kBesiege, true, true, false, CharacterMultiplayer::kBesiege},
      {CharacterMultiplayer::kBesiege, true, false, false, CharacterMultiplayer::kMarch},
      {CharacterMultiplayer::kMarch, false, true, false, CharacterMultiplayer::kBesiege},
      {CharacterMultiplayer::kBesiege, false, false, false, CharacterMultiplayer::kMarch},
      {CharacterMultiplayer::kChase, false, false, false, CharacterMultiplayer::kMarch},
      {CharacterMultiplayer::kChase, true, true, true, CharacterMultiplayer::kChase},
  };
  Step(2);
  Time::SetTimeScale(0.f);  // decisions only: nobody moves
  for (const Case& c : cases) {
    const glm::vec3 at = c.inReach ? glm::vec3(34, 3, 0) : glm::vec3(14, 3, 0);
    GameObject* unit = SpawnUnit("Multiplayer/Fighter", at, 0, 1);
    GameObject* enemy = SpawnUnit("Multiplayer/Fighter", c.enemyNear ? at + glm::vec3(0, 0, 5) : glm::vec3(-30, 3, 25), 1, 2);
    auto* u = unit->GetComponent<CharacterMultiplayer>();
    Step(3);  // started, its first decisions made and arrived
    u->destination = c.mode;
    u->currentTarget = enemy;
    if (c.ordered) {
      u->goingToClickedPos.Set(true);
      u->clickedPosition.Set({-20, 3, -20});
    }
    Step(2);  // one decision, and its call arrived
    EXPECT_EQ(u->destination, c.expected) << "mode " << c.mode << " near " << c.enemyNear << " reach " << c.inReach
                                          << " ordered " << c.ordered;
    Object::Destroy(unit);
    Object::Destroy(enemy);
    Step();
  }
}

TEST_F(TwoPlayerScene, AMoveOrderEndsOnlyOnceTheUnitHasStopped) {
  Step(2);
  GameObject* unit = SpawnUnit("Multiplayer/Fighter", {-30, 3, -20}, 0, 1);
  auto* u = unit->GetComponent<CharacterMultiplayer>();
  Step(3);
  u->goToClickedPosition({-30, 3, 15});
  ASSERT_TRUE(u->goingToClickedPos);
  Step(30);
  EXPECT_TRUE(u->goingToClickedPos) << "the order runs while the unit walks (the selection mode is off)";
  EXPECT_EQ(u->destination, CharacterMultiplayer::kOrdered);
  ASSERT_TRUE(PumpUntil([&] { return !u->goingToClickedPos; }, 1200));
  EXPECT_LT(glm::distance(unit->transform()->position(), glm::vec3(-30, 3, 15)), 3.f);
}

TEST_F(TwoPlayerScene, AUnitWithoutItsSideOrANumberedPieceChoosesNothing) {
  Step(2);
  Time::SetTimeScale(0.f);
  GameObject* go = Session()->Instantiate("Multiplayer/Fighter", {10, 3, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(Session()->Spawn(go, 1));
  auto* u = go->GetComponent<CharacterMultiplayer>();
  SpawnUnit("Multiplayer/Fighter", {12, 3, 0}, 0, 1);
  Step(3);
  EXPECT_FALSE(u->currentTarget) << "enemy tags still Untagged: no scan";
  EXPECT_FALSE(u->castle);
  // The pieces of player 1 renamed: none is a decimal integer any more.
  for (GameObject* piece : GameObject::FindGameObjectsWithTag("Player 1 castle")) piece->SetName("Castle gate");
  go->SetTag("Player 2 unit");
  u->attackTag = "Player 1 unit";
  u->attackCastleTag = "Player 1 castle";
  Step(3);
  EXPECT_TRUE(u->currentTarget);
  EXPECT_FALSE(u->castle);
}

TEST_F(TwoPlayerScene, AUnitDiesBelowOneLifeAndTheHostCountsTheKillOnce) {
  Step(2);
  Time::SetTimeScale(0.f);
  GameObject* theirs = SpawnUnit("Multiplayer/Fighter", {30, 3, 20}, 1, 2);
  GameObject* mine = SpawnUnit("Multiplayer/Fighter", {-30, 3, -20}, 0, 1);
  Step(2);
  mine->GetComponent<CharacterMultiplayer>()->lives = 1.f;
  theirs->GetComponent<CharacterMultiplayer>()->lives = 0.99f;
  const Handle<GameObject> mineHeld = mine, theirsHeld = theirs;
  Step(3);
  EXPECT_TRUE(mineHeld) << "exactly 1 life lives on";
  EXPECT_FALSE(theirsHeld);
  EXPECT_EQ(Host()->player1kills, 1);
  EXPECT_EQ(Host()->player2kills, 0);
}

}  // namespace
}  // namespace tv::test
