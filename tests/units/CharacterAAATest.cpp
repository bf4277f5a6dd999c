// The castle battle's standalone fighter: the gold cycle, castle choice, defence alert, summoning and death.
#include <memory>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "model/EnemySpawner.h"
#include "model/GoldResource.h"
#include "model/Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "ui/HUDFPS.h"
#include "units/CharacterAAA.h"

namespace tv {
namespace {

using test::Side;

// The table tests call SetUp and TearDown by hand for each row, on top of the calls googletest
// makes. Both therefore have to work when engine_ is already empty and when a world is still
// standing.
class CharacterAAATest : public testing::Test {
 protected:
  void SetUp() override {
    // The old engine goes first. Assigning a new one straight away would construct it while the
    // old one still existed, because the assignment destroys the old object last.
    engine_.reset();
    test::ResetUnits();
    engine_ = std::make_unique<Engine>(EngineConfig{.seed = 1});
    test::MakeGround();
  }
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
  }
  /// A fighter at `at` with its agent, not yet started.
  static CharacterAAA* Make(glm::vec3 at, bool enemy, bool collector) {
    // The side and the collector role are set before the caller runs the first step, so the
    // fighter starts with both in place.
    GameObject* go = GameObject::Create("AAA");
    go->transform()->SetPosition(at);
    go->AddComponent<NavMeshAgent>()->speed = 6.f;
    auto* u = go->AddComponent<CharacterAAA>();
    u->_goldCollector = collector;
    if (enemy) u->SetIsEnemy();
    return u;
  }
  static GoldResource* MakePile(glm::vec3 at) {
    GameObject* go = GameObject::Create("Gold");
    go->transform()->SetPosition(at);
    return go->AddComponent<GoldResource>();
  }
  static GameObject* MakePiece(glm::vec3 at, const char* tag) {
    GameObject* go = GameObject::Create("Piece");
    go->SetTag(tag);
    go->transform()->SetPosition(at);
    return go;
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(CharacterAAATest, EnemyCollectorDeliversALoadAboutTenSecondsAfterReachingItsPile) {
  MakePile(glm::vec3(0.f, 0.f, 3.f));
  GameObject* gate = GameObject::Create("Gate");
  gate->transform()->SetPosition(glm::vec3(0.f, 0.f, -3.f));
  CharacterAAA* miner = Make(glm::vec3(0.f), /*enemy=*/true, /*collector=*/true);
  miner->SetResourceGatePosition(gate->transform());
  // Gold is static, so it is zeroed here to let the range below measure what this miner brought.
  EnemySpawner::Gold = 0.f;
  engine_->RunSeconds(9.5);
  EXPECT_EQ(miner->action(), &CharacterAAA::ActionCollectResource);
  EXPECT_FLOAT_EQ(EnemySpawner::Gold, 0.f);
  engine_->RunSeconds(2.0);
  // The lower bound shows that a load arrived. The upper bound shows that it was just one, since
  // two loads of at least 20 would make 40.
  EXPECT_GE(EnemySpawner::Gold, 20.f);
  EXPECT_LE(EnemySpawner::Gold, 34.f);
  EXPECT_TRUE(miner->_goldCollector) << "piles remain: back to work";
  EXPECT_LT(miner->_collectedGold, 0.2f);
}

TEST_F(CharacterAAATest, CollectorWithoutAGateTurnsSoldierAfterAFullLoadByThePlayersOrder) {
  MakePile(glm::vec3(0.f, 0.f, 2.f));
  CharacterAAA* miner = Make(glm::vec3(0.f), /*enemy=*/true, /*collector=*/true);
  // The two sides get opposite orders on purpose. With equal orders the check below could not tell
  // whose order the former miner followed.
  GameModel::OpponentTactic = TacticTypes::Attack;
  GameModel::PlayerTactic = TacticTypes::Defend;
  engine_->RunSeconds(10.5);
  EXPECT_FALSE(miner->_goldCollector);
  EXPECT_EQ(miner->action(), &CharacterAAA::ActionRunToDefense) << "the player's order decides, for either side";
  GameModel::OnOpponentSelectAttackInvoke();
  EXPECT_EQ(miner->action(), &CharacterAAA::ActionAttack) << "a soldier hears its side's orders";
}

// The first castle is 60 away and the second 50, a gain of 10, which is under the 15 needed to
// switch during the first search.
TEST_F(CharacterAAATest, KeepsTheFirstCastleUnlessALaterOneIsFifteenNearer) {
  GameObject* far = MakePiece(glm::vec3(60.f, 0.f, 0.f), "Enemy Castle");
  GameObject* nearer = MakePiece(glm::vec3(-50.f, 0.f, 0.f), "Enemy Castle");
  GameModel::PlayerTactic = TacticTypes::Defend;
  CharacterAAA* u = Make(glm::vec3(0.f), false, false);
  engine_->Step();
  EXPECT_EQ(u->castle.get(), far) << "50 is not more than 15 nearer than 60";
  // Neither castle has moved, yet a second search must settle on the nearer one. The result
  // depends on the search before it as well as on the distances, so a change has to keep what a
  // repeated call gives.
  u->findClosestCastle();
  EXPECT_EQ(u->castle.get(), nearer);
}

TEST_F(CharacterAAATest, DefenderEngagesAnOpponentAtTwentyFive) {
  struct Case {
    float distance;
    bool engages;
  };
  for (const Case c : {Case{25.f, true}, Case{25.01f, false}}) {
    SCOPED_TRACE(c.distance);
    // Each row builds its own world, so the opponent of the row before cannot be found by this
    // defender.
    SetUp();
    GameModel::PlayerTactic = TacticTypes::Defend;
    CharacterAAA* u = Make(glm::vec3(0.f), false, false);
    u->defenseRange = 0.f;
    engine_->Step();
    u->transform()->SetPosition(glm::vec3(0.f));
    engine_->RunFrames(2);
    ASSERT_EQ(u->action(), &CharacterAAA::ActionDefenseIdle);
    // The opponent is placed relative to where the unit really stands after its first frames. The
    // rows differ by 0.01, so a small drift measured from the origin would blur the limit.
    const glm::vec3 self = u->transform()->position();
    Character* enemy = test::MakeInfantry(Side::Enemy, self + glm::vec3(c.distance, 0.f, 0.f), 2.f, false);
    // With its behaviour off the opponent does not walk or fight, and the distance stays as
    // placed.
    enemy->SetEnabled(false);
    engine_->RunSeconds(0.5);
    EXPECT_EQ(u->action() == &CharacterAAA::ActionAttack, c.engages);
    TearDown();
  }
}

TEST_F(CharacterAAATest, WizardSummonsOnlyAboveFourteenFramesASecond) {
  struct Case {
    float fps;
    bool summons;
  };
  for (const Case c : {Case{14.f, false}, Case{15.f, true}}) {
    SCOPED_TRACE(c.fps);
    SetUp();
    // The frame rate is a static value written by hand, so the outcome does not hang on how fast
    // the test machine runs.
    HUDFPS::fps = c.fps;
    GameModel::PlayerTactic = TacticTypes::Defend;
    CharacterAAA* u = Make(glm::vec3(0.f), false, false);
    u->wizard = true;
    engine_->RunSeconds(0.2);
    EXPECT_EQ(u->wizardSpawns, c.summons);
    TearDown();
  }
}

TEST_F(CharacterAAATest, DiesBelowOneAndCountsAnEnemyKill) {
  GameModel::OpponentTactic = TacticTypes::Defend;
  CharacterAAA* u = Make(glm::vec3(0.f), true, false);
  // The unit is destroyed during the test, so its end is read through the handle; the raw pointer
  // must not be used after that.
  Handle<CharacterAAA> h(u);
  engine_->Step();
  // Exactly 1 is still alive and 0.99 is not: the limit is one, not zero.
  u->lives = 1.f;
  engine_->Step();
  EXPECT_TRUE(h);
  u->lives = 0.99f;
  const int before = Manager::enemiesKilled;
  engine_->RunFrames(2);
  EXPECT_FALSE(h);
  EXPECT_EQ(Manager::enemiesKilled, before + 1);
}

}  // namespace
}  // namespace tv
