/*
 * Puts infantry units on flat ground and checks how they decide, fight, take cover and leave the
 * game. The usual path is to make the units, step the engine once so that they start, raise an
 * order through GameModel and then read the unit's action or its entries in the side lists. Those
 * lists are static and shared by all tests, so they are reset around each test and between the
 * rows of a table. Several tests write a unit's timers directly to bring a decision forward to the
 * next frame. Units that may die are watched through handles, since their raw pointers are no
 * longer valid afterwards.
 */
#include "units/Character.h"

#include <memory>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/anim/AnimAssets.h"
#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "units/CrouchCover.h"

namespace tv {
namespace {

using test::Side;

class CharacterTest : public testing::Test {
 protected:
  void SetUp() override { NewWorld(); }
  /// A fresh engine with flat ground (table cases must not see the units of the case before).
  void NewWorld() {
    // The old engine is destroyed before the lists are reset and before the new one is built, so
    // two worlds never exist at once.
    engine_.reset();
    test::ResetUnits();
    engine_ = std::make_unique<Engine>();
    test::MakeGround();
  }
  void TearDown() override { test::ResetUnits(); }

  /// Starts the units made so far and orders both sides to attack.
  void StartAndAttack() {
    // The step comes before the orders so that the units have started when the orders are raised.
    // A unit made after this call has missed them.
    engine_->Step();
    GameModel::OnPlayerSelectAttackInvoke();
    GameModel::OnOpponentSelectAttackInvoke();
  }
  // A unit of the player's is found through the ally list, which holds the player's own units as
  // well as the allies'.
  static bool Registered(const Character* c) {
    for (const auto& e : GameModel::AllyAllUnits)
      if (e.get() == c->gameObject()) return true;
    for (const auto& e : GameModel::EnemyAllUnits)
      if (e.get() == c->gameObject()) return true;
    return false;
  }
  std::unique_ptr<Engine> engine_;
};

// The first row breaks two rules at once, with no ammunition and no mesh, so it proves the order
// of the tests: a unit that checked the mesh first would die instead of reloading.
TEST_F(CharacterTest, DecisionTickReloadsFirstThenDiesOffTheMeshThenAttacks) {
  struct Case {
    const char* what;
    int ammo;
    bool onMesh;
    Character::Step expected;  // null: the unit died
  };
  const Case cases[] = {
      {"out of ammunition: reload, even off the mesh", 0, false, &Character::ActionReloading},
      {"off the mesh: dies", 1, false, nullptr},
      {"target within reach: attacks", 1, true, &Character::ActionAttacking},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Character* unit = test::MakeInfantry(Side::Player, glm::vec3(0.f, 0.f, 0.f), /*reach=*/5.f);
    // A soldier's clip set, with its reload clip (a unit without one has nothing to reload).
    unit->gameObject()->AddComponent<Animation>()->clips = AnimAssets::LoadClipSet("anim/InfantryClips");
    test::MakeInfantry(Side::Enemy, glm::vec3(3.f, 0.f, 0.f));
    StartAndAttack();
    ASSERT_EQ(unit->action(), &Character::ActionRunningToOpponent);
    // The state is changed after the unit is already running and right before a single step, so
    // exactly one decision sees it.
    unit->AmmoCurrent = c.ammo;
    unit->_attackCooldownTimer = 2.f;
    unit->_aiTimer = 1.f;  // the tick is due
    // Switching the agent off is how the test takes the unit off the mesh.
    if (!c.onMesh) unit->agent->SetEnabled(false);
    Handle<Character> h(unit);
    engine_->Step();
    // The handle has to be checked before the unit is touched, because the step may have destroyed
    // it.
    if (c.expected) {
      ASSERT_TRUE(h);
      EXPECT_EQ(unit->action(), c.expected);
    } else {
      EXPECT_FALSE(h);
      EXPECT_TRUE(GameModel::PlayerTroops.empty());
    }
    NewWorld();
  }
}

TEST_F(CharacterTest, AUnitDiesOnceHoweverManyWaysItsEndComes) {
  Character* unit = test::MakeInfantry(Side::Player, glm::vec3(0.f));
  GameModel::AddPlayerTroop(unit->transform());  // listed twice: a second unregistering would show
  engine_->Step();
  unit->lives = 0.f;  // the per-frame test will call Death too
  unit->Death();
  unit->Death();
  engine_->Step();
  // Two entries less one removal leaves one. Zero would mean that the death was processed twice.
  EXPECT_EQ(GameModel::PlayerTroops.size(), 1u);
  EXPECT_EQ(GameModel::PlayerAllUnits.size(), 1u);
  EXPECT_EQ(GameModel::AllyAllUnits.size(), 1u);
}

TEST_F(CharacterTest, StuckSpawnGuardKillsOnlyUnitsThatAreStuckOrStranded) {
  enum class Order { None, Attack, Defend };
  struct Case {
    const char* what;
    Side side;
    Order order;
    float speed;      // the unit's top speed (0: it cannot leave its spot)
    float reach;      // its attack reach; the opponent stands 40 away, beyond a defender's watch
    float height;     // how far above the ground it stands
    bool dies;        // at the check 2 s after start-up
  };
  // Rows pair up so that one value decides. The stuck unit and the shooter both have speed 0 and
  // an opponent 40 away; a reach of 2 leaves the first running on the spot and it dies, while a
  // reach of 50 lets the other fire and it lives. Height 9 is above the limit of 8 and kills even
  // without an order, but not a unit of the player's.
  const Case cases[] = {
      {"running to an opponent and stuck", Side::Enemy, Order::Attack, 0.f, 2.f, 0.f, true},
      {"an ally running and stuck", Side::Ally, Order::Attack, 0.f, 2.f, 0.f, true},
      {"running and moving", Side::Enemy, Order::Attack, 3.f, 2.f, 0.f, false},
      {"shooting from where it spawned", Side::Enemy, Order::Attack, 0.f, 50.f, 0.f, false},
      {"standing at its defence point", Side::Enemy, Order::Defend, 0.f, 2.f, 0.f, false},
      {"waiting for an order", Side::Enemy, Order::None, 0.f, 2.f, 0.f, false},
      {"stranded above height 8", Side::Enemy, Order::None, 0.f, 2.f, 9.f, true},
      {"a placed unit is never checked", Side::Player, Order::Attack, 0.f, 2.f, 9.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Character* unit = test::MakeInfantry(c.side, glm::vec3(0.f, c.height, 0.f), c.reach);
    unit->GetComponent<NavMeshAgent>()->speed = c.speed;
    unit->defenseRange = 0.f;  // defends where it stands
    unit->defensePos = glm::vec3(0.f);
    Character* opponent = test::MakeInfantry(c.side == Side::Enemy ? Side::Player : Side::Enemy, glm::vec3(0.f, 0.f, 40.f));
    opponent->GetComponent<NavMeshAgent>()->speed = 0.f;
    // The opponent must outlive the shooting row, so that the unit still has a target when the
    // check comes.
    opponent->lives = 1e6f;
    Handle<Character> h(unit);
    engine_->Step();
    // Order::None has no branch, so those units stay as they started.
    if (c.order == Order::Attack) {
      GameModel::OnPlayerSelectAttackInvoke();
      GameModel::OnOpponentSelectAttackInvoke();
    } else if (c.order == Order::Defend) {
      GameModel::OnPlayerSelectDefenseInvoke();
      GameModel::OnOpponentSelectDefenseInvoke();
    }
    // One step and 1.9 s end just before the check at 2 s, and the next 0.2 s carry the test past
    // it. A unit that is already dead here died of something else.
    engine_->RunSeconds(1.9);
    ASSERT_TRUE(h) << "died before the check";
    engine_->RunSeconds(0.2);
    EXPECT_EQ(!h, c.dies);
    NewWorld();
  }
}

TEST_F(CharacterTest, OpponentsCloseInFightAndTheLoserLeavesEveryList) {
  Character* mine = test::MakeInfantry(Side::Player, glm::vec3(-6.f, 0.f, 0.f), 3.f);
  Character* theirs = test::MakeInfantry(Side::Enemy, glm::vec3(6.f, 0.f, 0.f), 3.f);
  // The damage is uneven so that the winner is certain, yet not zero on the weaker side, because
  // the last check needs the winner to have been hit.
  mine->damage = 50.f;
  theirs->damage = 5.f;
  Handle<Character> enemy(theirs);
  StartAndAttack();
  engine_->RunSeconds(10.0);
  EXPECT_FALSE(enemy);
  EXPECT_TRUE(GameModel::EnemyTroops.empty());
  EXPECT_TRUE(GameModel::EnemyAllUnits.empty());
  // The winner must still be listed: removing the loser may not take others with it.
  EXPECT_TRUE(Registered(mine));
  EXPECT_LT(mine->lives, 100.f);  // it was hit back
}

TEST_F(CharacterTest, VictoryLeavesThePlayersSideStandingWithoutBehaviour) {
  Character* mine = test::MakeInfantry(Side::Player, glm::vec3(-30.f, 0.f, 0.f));
  Character* ally = test::MakeInfantry(Side::Ally, glm::vec3(-30.f, 0.f, 5.f));
  Character* theirs = test::MakeInfantry(Side::Enemy, glm::vec3(30.f, 0.f, 0.f));
  // The handles point to the components, so they become empty when the behaviour is removed even
  // though the figures stay on the field.
  Handle<Character> m(mine), a(ally), t(theirs);
  StartAndAttack();
  engine_->Step();
  GameModel::OnPlayerWinInvoke();
  engine_->Step();
  EXPECT_FALSE(m);
  EXPECT_FALSE(a);
  EXPECT_TRUE(t);
  // The one entry is the player's own unit; the ally made above is not counted among these troops.
  EXPECT_EQ(GameModel::PlayerTroops.size(), 1u);  // still there, as a still figure
}

TEST_F(CharacterTest, AdvancingUnitTakesCoverCampsAndMovesOnWithACooldown) {
  auto* cover = GameObject::Create("Wall")->AddComponent<CrouchCover>();
  cover->transform()->SetPosition(glm::vec3(-10.f, 0.f, 0.f));
  Character* unit = test::MakeInfantry(Side::Player, glm::vec3(-16.f, 0.f, 0.f), 2.f);
  test::MakeInfantry(Side::Enemy, glm::vec3(30.f, 0.f, 0.f), 2.f);
  // Equal bounds leave nothing to chance: the camp lasts one second.
  unit->_maxCampTime = unit->_minCampTime = 1.f;
  StartAndAttack();
  engine_->RunSeconds(0.2);  // the cover registers itself after 0.1 s
  ASSERT_EQ(GameModel::CrouchCoverList.size(), 1u);
  // A cooldown below zero lets the unit look for cover again, and the full decision timer makes it
  // do so in the next step.
  unit->_campCooldown = -1.f;
  unit->_aiTimer = 1.f;
  engine_->Step();
  EXPECT_EQ(unit->action(), &Character::ActionRunningToCover);
  EXPECT_EQ(unit->_currentCrouchCover.get(), cover);
  // The limit of 600 steps turns a unit that cannot reach its cover into a failed check instead of
  // an endless loop.
  for (int i = 0; i < 600 && unit->action() == &Character::ActionRunningToCover; ++i) engine_->Step();
  EXPECT_EQ(unit->action(), &Character::ActionCamping);
  // 1.1 s is just past the one-second camp, so the unit has moved on while little of its new
  // cooldown has run down.
  engine_->RunSeconds(1.1);
  EXPECT_EQ(unit->action(), &Character::ActionRunningToOpponent);
  EXPECT_GE(unit->_campCooldown, 6.f);  // drawn in [7, 12), then counted down a little
}

}  // namespace
}  // namespace tv
