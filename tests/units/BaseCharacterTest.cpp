/*
 * Places units at chosen distances, calls the target searches and health methods directly and
 * checks the chosen target or the lives left. An enemy searcher picks from the list that
 * AddPlayerTroop fills, so the order of Opponent calls is the list order on which ties depend. No
 * frames are stepped, so the results come from the calls alone.
 */
#include "units/BaseCharacter.h"

#include <vector>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace tv {
namespace {

class BaseCharacterTest : public testing::Test {
 protected:
  void SetUp() override { test::ResetUnits(); }
  void TearDown() override { test::ResetUnits(); }

  // An enemy searcher at the origin and opponents (player units) at the given x positions, in list order.
  BaseCharacter* Searcher() {
    auto* go = GameObject::Create("Searcher");
    auto* unit = go->AddComponent<BaseCharacter>();
    // The side decides which list is searched; without this call the unit would look for enemy
    // troops instead.
    unit->SetIsEnemy();
    return unit;
  }
  Transform* Opponent(float x) {
    Transform* t = GameObject::Create("Opponent")->transform();
    t->SetPosition(glm::vec3(x, 0.f, 0.f));
    GameModel::AddPlayerTroop(t);
    return t;
  }
  // As a member it is built before SetUp and destroyed after TearDown, so an engine exists
  // whenever the shared unit state is reset.
  Engine engine_;
};

TEST_F(BaseCharacterTest, NearestOpponentSearchKeepsATargetWithinTwoAndBreaksTiesByListOrder) {
  struct Case {
    const char* what;
    float current;                 // the current target's x (0: none)
    std::vector<float> others;     // further opponents, in list order
    int expected;                  // index into {current, others...}
  };
  const Case cases[] = {
      {"target at 2.0 stays although another is nearer", 2.0f, {1.0f}, 0},
      {"target at 2.01 gives way to the nearest", 2.01f, {1.0f}, 1},
      {"equal distances keep the earlier entry", 0.f, {5.0f, -5.0f}, 1},
      {"a target picked earlier in the same scan sticks", 0.f, {1.5f, 1.0f}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the lists, so opponents of earlier rows, whose objects still exist in the same
    // engine, are no candidates.
    test::ResetUnits();
    BaseCharacter* unit = Searcher();
    std::vector<Transform*> all;
    // The null entry holds place 0 when there is no current target, so expected indexes the others
    // from 1 in every row.
    all.push_back(c.current != 0.f ? Opponent(c.current) : nullptr);
    for (float x : c.others) all.push_back(Opponent(x));
    unit->currentTarget = all[0];
    unit->findCurrentOpponent();
    EXPECT_EQ(unit->currentTarget.get(), all[c.expected]);
  }
}

TEST_F(BaseCharacterTest, EnemyTakesTheFirstPersonPlayerWhenNearerThanEveryUnit) {
  BaseCharacter* unit = Searcher();
  Transform* far = Opponent(10.f);
  unit->findCurrentOpponent();
  ASSERT_EQ(unit->currentTarget.get(), far);
  EXPECT_FLOAT_EQ(unit->_distOpponent, 10.f);

  auto* player = GameObject::Create("FPS")->AddComponent<FPSPlayer>();
  player->transform()->SetPosition(glm::vec3(0.f, 0.f, 4.f));
  // Set by hand, because no frame runs here in which the component could start.
  FPSPlayer::Instance = player;
  unit->findCurrentOpponent();
  EXPECT_EQ(unit->currentTarget.get(), player->transform());
  EXPECT_TRUE(unit->_targetIsFpsPlayer);
  EXPECT_FLOAT_EQ(unit->_distOpponent, 10.f);  // the distance of the last unit target

  // A player's unit never looks at the first-person player.
  auto* mine = GameObject::Create("Mine")->AddComponent<BaseCharacter>();
  Transform* enemy = GameObject::Create("Enemy")->transform();
  // At 10 it is farther away than the first-person player at 4, so choosing it shows that distance
  // is not what rules the player out.
  enemy->SetPosition(glm::vec3(10.f, 0.f, 0.f));
  GameModel::AddEnemyTroop(enemy);
  mine->findCurrentOpponent();
  EXPECT_EQ(mine->currentTarget.get(), enemy);
  EXPECT_FALSE(mine->_targetIsFpsPlayer);
}

TEST_F(BaseCharacterTest, SearchSkipsDestroyedEntriesAndAnEmptyListKeepsTheTarget) {
  BaseCharacter* unit = Searcher();
  Transform* gone = Opponent(1.f);
  Transform* kept = Opponent(6.f);
  // The entry stays in the list, and at distance 1 it would beat the one at 6 if the search did
  // not pass over destroyed objects.
  Object::Destroy(gone->gameObject());
  unit->findCurrentOpponent();
  EXPECT_EQ(unit->currentTarget.get(), kept);

  GameModel::AllyAllUnits.clear();
  unit->findCurrentOpponent();
  EXPECT_EQ(unit->currentTarget.get(), kept);
}

// Near and far are separate targets, each filled from its own side of 15. A range with no
// candidate leaves its target as it was, so it reads as empty only when that target has been
// destroyed.
TEST_F(BaseCharacterTest, TankSearchSplitsAtFifteenAndKeepsARangeWithoutCandidates) {
  BaseCharacter* tank = Searcher();
  Transform* nearOne = Opponent(5.f);
  Opponent(15.f);  // exactly 15: neither near nor far
  tank->findCurrentOpponentTank();
  EXPECT_EQ(tank->currentTargetTankNear.get(), nearOne);
  EXPECT_FALSE(tank->currentTargetTankFar);

  Transform* farOne = Opponent(30.f);
  tank->findCurrentOpponentTank();
  EXPECT_EQ(tank->currentTargetTankFar.get(), farOne);
  Object::Destroy(farOne->gameObject());
  tank->findCurrentOpponentTank();
  EXPECT_FALSE(tank->currentTargetTankFar);  // destroyed: reads as gone, nothing replaces it
  EXPECT_EQ(tank->currentTargetTankNear.get(), nearOne);
}

TEST_F(BaseCharacterTest, DamageHealingAndGrenadeDeathMark) {
  BaseCharacter* unit = Searcher();
  unit->startLives = 100.f;
  struct Case {
    float lives, grenade;
    bool grenadeDeath;
  };
  // The two rows lie just on either side of the limit: 2 - 1 leaves 1 and no mark, while 2 - 1.01
  // leaves 0.99 and sets it.
  for (const Case& c : {Case{2.f, 1.f, false}, Case{2.f, 1.01f, true}}) {
    unit->lives = c.lives;
    // Cleared for each row, or a mark set earlier would pass for a new one.
    unit->_grenadeDeath = false;
    unit->GrenadeDamage(c.grenade);
    EXPECT_EQ(unit->_grenadeDeath, c.grenadeDeath) << c.grenade;
  }
  unit->lives = 100.f;
  unit->RestoreHealth();
  EXPECT_FLOAT_EQ(unit->lives, 100.f);
  unit->lives = 0.f;
  unit->RestoreHealth();
  // This draw is left to chance, so only the bounds can be checked: at least 10 gained from zero,
  // and never above startLives.
  EXPECT_GE(unit->lives, 10.f);
  EXPECT_LE(unit->lives, 100.f);
  // The amount is a fraction draw, so it goes into the second list and the whole-number list stays
  // empty.
  ScriptedRandom draw({}, {50.f});  // r = 50: 0 + 50 + 10
  unit->lives = 0.f;
  unit->RestoreHealth();
  EXPECT_FLOAT_EQ(unit->lives, 60.f);
  EXPECT_FLOAT_EQ(unit->healthBarValue(), 60.f);
  EXPECT_EQ(unit->healthBarColor(), Color(1.f, 0.f, 0.f, 1.f));  // an enemy's bar is red
}

}  // namespace
}  // namespace tv
