// The extra weapons and looks of the later unit kinds: energy balls, walking bombs, spinning spikes, agent radius on
// attack, sound fades, tails, breakable cover, and the catalogue's templates.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "model/UnitsRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "units/DestructibleObstacle.h"
#include "units/EnemyTail.h"
#include "units/EnergyBall.h"
#include "units/ExplodeNearEnemy.h"
#include "units/SetAgentRadiusOnAttack.h"
#include "units/SoundsWhenParticlesEmitting.h"
#include "units/SpikesRotateOnAttack.h"

namespace tv {
namespace {

using test::Side;

// Fixture for the component tests. Each test, and each row of a table test, runs in its own seeded
// engine with a ground and freshly reset unit state. The table tests call SetUp and TearDown
// themselves on top of the framework's own calls, so both must work when engine_ is already null.
class ExtrasTest : public testing::Test {
 protected:
  void SetUp() override {
    // The old engine goes first, before the unit state is reset and before its successor is built,
    // so two worlds never exist together.
    engine_.reset();  // table cases start from a fresh world
    test::ResetUnits();
    engine_ = std::make_unique<Engine>(EngineConfig{.seed = 1});
    test::MakeGround();
  }
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
  }
  /// A ball of `enemy`'s side at `at`, not yet started.
  static EnergyBall* MakeBall(glm::vec3 at, bool enemy) {
    // The side is set before the ball's first Step, because the ball already has its target by the
    // end of that Step. Setting it later would test a ball that had chosen for the wrong side.
    GameObject* go = GameObject::Create("Ball");
    go->transform()->SetPosition(at);
    auto* ball = go->AddComponent<EnergyBall>();
    if (enemy) ball->SetIsEnemy();
    return ball;
  }
  std::unique_ptr<Engine> engine_;
};

// Checks the damage against scripted draws. Bot loses the sum of both draws (7 + 14 = 21) and
// BotAlien likewise (14 + 14 = 28). TerrorAK47 loses only the first (7), and Skeleton loses
// nothing whatever is drawn.
TEST_F(ExtrasTest, EnergyBallHurtsInfantryByKind) {
  struct Case {
    UnitTypes kind;
    // An initializer_list only points at its numbers. They live as long as the cases array that
    // was braced with them, so rows are read by reference and must not be copied out to outlive
    // it.
    std::initializer_list<int> draws;
    float lost;
  };
  const Case cases[] = {
      {UnitTypes::Skeleton, {14, 14}, 0.f},   {UnitTypes::Bot, {7, 14}, 21.f},  {UnitTypes::BotAlien, {14, 14}, 28.f},
      {UnitTypes::TerrorAK47, {7, 14}, 7.f}, {UnitTypes::Zombie0, {14}, 14.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    SetUp();
    Character* target = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 0.f, 1.f), 2.f, /*withAgent=*/false);
    target->UnitType = c.kind;
    // Lets the target start before its lives are read, with its kind already in place.
    engine_->Step();
    const float before = target->lives;
    // Installed after the target's first Step, so that nothing drawn while the target starts can
    // use up the script meant for the hit.
    ScriptedRandom draws(c.draws);
    EnergyBall* ball = MakeBall(glm::vec3(0.f, 2.f, 0.6f), /*enemy=*/false);  // 0.4 from its aim: hits in 3 frames
    // The ball is destroyed during the run, so its end is read through a handle; the raw pointer
    // would dangle.
    Handle<EnergyBall> h(ball);
    engine_->RunFrames(4);
    EXPECT_FALSE(h) << "a hit removes the ball at once";
    EXPECT_FLOAT_EQ(before - target->lives, c.lost);
    TearDown();
  }
}

// Follows two balls through target choice, loss of the target and old age. The ally stands at 10,
// nearer to the enemy ball than the player at 30, so a choice by distance alone would fail here.
TEST_F(ExtrasTest, EnergyBallTargetsTheOpposedSideAndEndsGently) {
  Character* player = test::MakeInfantry(Side::Player, glm::vec3(0.f, 0.f, 30.f));
  Character* ally = test::MakeInfantry(Side::Ally, glm::vec3(0.f, 0.f, 10.f));
  Character* enemy = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 0.f, 20.f));
  // The units start first, so that they are in place when the balls look for a target.
  engine_->Step();
  EnergyBall* enemyBall = MakeBall(glm::vec3(0.f, 2.f, 0.f), true);
  EnergyBall* playerBall = MakeBall(glm::vec3(0.f, 2.f, 0.f), false);
  engine_->Step();
  EXPECT_EQ(enemyBall->currentTarget.get(), player->transform()) << "an enemy ball never takes an ally";
  EXPECT_EQ(playerBall->currentTarget.get(), enemy->transform());
  (void)ally;

  // A lost target: the trails are let go to fade, the ball goes.
  GameObject* trail = GameObject::Create("Trail", playerBall->transform());
  auto* fx = trail->AddComponent<ParticleSystem>();
  Handle<EnergyBall> h(playerBall);
  // Only the player's ball was chasing this unit. The enemy ball keeps its own target and is used
  // for the age check further down.
  Object::Destroy(enemy->gameObject());
  engine_->Step();
  engine_->Step();
  EXPECT_FALSE(h);
  ASSERT_TRUE(Handle<ParticleSystem>(fx));
  EXPECT_FALSE(fx->emission.enabled);
  // The trail was a child of the ball and would have been destroyed with it, so it has to be
  // detached before the ball goes.
  EXPECT_EQ(trail->transform()->parent(), nullptr);

  // Age: a ball still chasing after 20 s ends.
  enemyBall->transform()->SetPosition(glm::vec3(0.f, 2.f, -1000.f));
  Handle<EnergyBall> old(enemyBall);
  // With the three Steps already run the ball is about 19.55 s old here, just under the limit, and
  // the next second takes it past 20.
  engine_->RunSeconds(19.5);
  EXPECT_TRUE(old);
  engine_->RunSeconds(1.0);
  EXPECT_FALSE(old);
}

TEST_F(ExtrasTest, EnergyBallWithNoOpponentEndsOnItsFirstFrame) {
  // The only unit is on the ball's own side and stands close by, so a ball that wrongly took it
  // would show in its lives.
  Character* player = test::MakeInfantry(Side::Player, glm::vec3(0.f, 0.f, 1.f));
  engine_->Step();
  Handle<EnergyBall> ball(MakeBall(glm::vec3(0.f, 2.f, 0.f), false));
  engine_->Step();
  engine_->Step();
  EXPECT_FALSE(ball);
  EXPECT_FLOAT_EQ(player->lives, player->startLives);
}

// The blast is set off by the distance to the bomber's current target, but it hurts the opposed
// infantry in reach. Both sides are run, since only an enemy bomber's death counts as a kill.
TEST_F(ExtrasTest, WalkingBombHurtsOpposedInfantryWithinSixOnceAndDiesOnce) {
  struct Case {
    bool enemyBomb;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.enemyBomb);
    SetUp();
    const Side mine = c.enemyBomb ? Side::Enemy : Side::Player;
    const Side theirs = c.enemyBomb ? Side::Player : Side::Enemy;
    Character* bomber = test::MakeInfantry(mine, glm::vec3(0.f, 0.f, 0.f));
    auto* bomb = bomber->gameObject()->AddComponent<ExplodeNearEnemy>();
    bomb->_character = bomber;
    Character* near = test::MakeInfantry(theirs, glm::vec3(5.9f, 0.f, 0.f));
    // Exactly on the radius, which is exclusive: 5.9 is hurt and 6 is not.
    Character* edge = test::MakeInfantry(theirs, glm::vec3(0.f, 0.f, 6.f));
    Character* friendNear = test::MakeInfantry(mine, glm::vec3(-3.f, 0.f, 0.f));
    // It is put into the opposing troop list by hand, so that the possible victims include an
    // entry with no Character on it.
    GameObject* tank = GameObject::Create("Tank");  // an opposed unit without infantry: spared
    tank->transform()->SetPosition(glm::vec3(2.f, 0.f, 0.f));
    (c.enemyBomb ? GameModel::PlayerTroops : GameModel::EnemyTroops).emplace_back(tank->transform());
    engine_->Step();
    const float full = near->lives;
    // The other opponent is already within reach at 5.9 during this Step, yet nothing goes off,
    // because only the current target's distance sets off the bomb.
    bomber->currentTarget = edge->transform();  // exactly 6 away: nothing
    engine_->Step();
    EXPECT_FALSE(bomb->exploded());
    bomber->currentTarget = near->transform();
    // The counters are static and shared by all bombs, so the checks compare with the values from
    // just before the blast.
    const long before = ExplodeNearEnemy::goneOff;
    const int killsBefore = Manager::enemiesKilled;
    const Handle<Character> alive(bomber);
    engine_->Step();
    EXPECT_EQ(ExplodeNearEnemy::goneOff, before + 1);
    engine_->Step();
    EXPECT_EQ(ExplodeNearEnemy::goneOff, before + 1) << "it goes off once";
    EXPECT_FLOAT_EQ(full - near->lives, 25.f);
    EXPECT_FLOAT_EQ(edge->lives, full);
    EXPECT_FLOAT_EQ(friendNear->lives, full);
    EXPECT_FALSE(alive) << "the bomber is gone";
    // In the player's case the expected 0 also shows that no enemy victim was killed by the blast.
    EXPECT_EQ(Manager::enemiesKilled - killsBefore, c.enemyBomb ? 1 : 0) << "the bomber dies once";
    TearDown();
  }
}

// Runs the same attack with and without a loop source. The source's volume is what allows splats,
// so without one the spikes still rotate but draw no blood.
TEST_F(ExtrasTest, SpikesSplatAtFullVolumeOnlyWithALoopSound) {
  for (const bool withSource : {true, false}) {
    SCOPED_TRACE(withSource);
    SetUp();
    Character* unit = test::MakeInfantry(Side::Player, glm::vec3(0.f));
    Character* victim = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 0.f, 1.5f));
    victim->_bloodPrefab = LoadPrefab("Game/BloodRedDarker");
    ASSERT_TRUE(victim->_bloodPrefab);
    GameObject* part = GameObject::Create("Spikes", unit->transform());
    auto* spikes = part->AddComponent<SpikesRotateOnAttack>();
    spikes->_character = unit;
    if (withSource) {
      auto* loop = part->AddComponent<AudioSource>();
      // Starts silent, so the fade-in has to bring it to full volume before the first splat.
      loop->volume = 0.f;
      spikes->_audioSource = loop;
    }
    engine_->Step();
    unit->SetEnabled(false);  // the spikes follow the flag alone
    unit->currentTarget = victim->transform();
    unit->IsAttacking = true;
    ScriptedRandom draws({}, {0.f, 0.f, 0.f});
    // Counts the blood effects alive at the moment of the call, by object name; each matching name
    // adds one.
    const auto blood = [] {
      int n = 0;
      for (auto* ps : FindObjectsOfType<ParticleSystem>()) n += ps->gameObject()->name() == "Blood";
      return n;
    };
    // 0.5 s of fade-in to full volume, then splats 1 s and 0.4 s apart: two in 2.5 s.
    engine_->RunSeconds(2.5);
    EXPECT_EQ(blood(), withSource ? 3 : 0);
    EXPECT_EQ(spikes->action(), &SpikesRotateOnAttack::ActionRotate);
    unit->IsAttacking = false;
    engine_->Step();
    EXPECT_EQ(spikes->action(), &SpikesRotateOnAttack::ActionIdle);
    TearDown();
  }
}

// The widening is a delayed call that the end of an attack does not cancel. The attack stops at
// 0.3 s and the radius is 1, yet by about 0.57 s after the start it is 2 with no attack running.
TEST_F(ExtrasTest, AttackingWidensTheAgentAfterHalfASecond) {
  Character* unit = test::MakeInfantry(Side::Player, glm::vec3(0.f));
  auto* wide = unit->gameObject()->AddComponent<SetAgentRadiusOnAttack>();
  wide->_character = unit;
  wide->_agent = unit->gameObject()->GetComponent<NavMeshAgent>();
  engine_->Step();
  NavMeshAgent* agent = wide->_agent.get();
  EXPECT_FLOAT_EQ(agent->radius, 1.f);
  unit->IsAttacking = true;
  engine_->RunSeconds(0.3);
  unit->IsAttacking = false;
  engine_->Step();
  EXPECT_FLOAT_EQ(agent->radius, 1.f) << "the attack's end narrows it at once";
  engine_->RunSeconds(0.25);
  EXPECT_FLOAT_EQ(agent->radius, 2.f) << "the call made at the attack's start is not withdrawn";
}

// The volume moves by 1 per second towards 1 while particles play and towards 0 once they stop.
// Half a second gives 0.5, with a tolerance of about three frames, and 1.1 s reaches the end,
// where it must stay clamped.
TEST_F(ExtrasTest, LoopSoundFollowsTheParticlesOverOneSecond) {
  GameObject* go = GameObject::Create("Flamer");
  auto* fx = go->AddComponent<ParticleSystem>();
  fx->Play();
  auto* loop = go->AddComponent<AudioSource>();
  auto* follow = go->AddComponent<SoundsWhenParticlesEmitting>();
  follow->_particleSystem = fx;
  follow->_audioSource = loop;
  engine_->Step();
  EXPECT_FLOAT_EQ(loop->volume, 0.f);
  engine_->RunSeconds(0.5);
  EXPECT_NEAR(loop->volume, 0.5f, 0.05f);
  engine_->RunSeconds(0.6);
  EXPECT_FLOAT_EQ(loop->volume, 1.f);
  fx->Stop();
  engine_->RunSeconds(0.5);
  EXPECT_NEAR(loop->volume, 0.5f, 0.05f);
  engine_->RunSeconds(0.6);
  EXPECT_FLOAT_EQ(loop->volume, 0.f);
}

TEST_F(ExtrasTest, TailSegmentsMoveOneAtATimeAndGoWithTheirHead) {
  GameObject* head = GameObject::Create("Shark");
  auto* main = head->AddComponent<EnemyTailMain>();
  std::vector<GameObject*> segs;
  for (int i = 0; i < 2; ++i) {
    GameObject* s = GameObject::Create("Tail", head->transform());
    // Both segments start at the same point, so only their turns, and not their positions, can
    // make one move before the other.
    s->transform()->SetPosition(glm::vec3(0.f, 0.f, -1.f));
    auto* t = s->AddComponent<EnemyTail>();
    t->_head = head->transform();
    t->_tailMain = main;
    segs.push_back(s);
  }
  engine_->Step();
  // Were they still children, moving the head would carry both along at once and the count of
  // moved segments below would mean nothing.
  EXPECT_EQ(segs[0]->transform()->parent(), nullptr) << "segments are let go into the world";
  head->transform()->SetPosition(glm::vec3(0.f, 0.f, 10.f));
  engine_->RunSeconds(0.2);
  auto moved = [&] {
    int n = 0;
    // The line at z = 5 lies between the start at -1 and the head's new place at 10, so a segment
    // counts once it has covered about half the way.
    for (GameObject* s : segs) n += s->transform()->position().z > 5.f;
    return n;
  };
  EXPECT_EQ(moved(), 1);
  engine_->RunSeconds(0.13);
  EXPECT_EQ(moved(), 2);
  Handle<GameObject> seg(segs[0]);
  // The segments no longer hang below the head, so destroying it does not take them along; they
  // have to go by their own link to it.
  Object::Destroy(head);
  engine_->RunFrames(3);
  EXPECT_FALSE(seg);
}

TEST_F(ExtrasTest, CoverBreaksOnceUnderATank) {
  GameObject* cover = GameObject::Create("Cover");
  cover->transform()->SetPosition(glm::vec3(0.f, 0.5f, 0.f));
  cover->AddComponent<BoxCollider>()->size = glm::vec3(4.f, 1.f, 1.f);
  auto* obstacle = cover->AddComponent<DestructibleObstacle>();
  obstacle->_destroyedPrefab = LoadPrefab("Game/CoverWreck");
  ASSERT_TRUE(obstacle->_destroyedPrefab);
  GameObject* tank = GameObject::Create("Tank");
  tank->SetTag("Tank");
  // Starts clear of the cover, so the first Step sees no contact. At z = 0.5 its box spans -0.5 to
  // 1.5 and overlaps the cover's -0.5 to 0.5.
  tank->transform()->SetPosition(glm::vec3(0.f, 0.5f, 10.f));
  auto* body = tank->AddComponent<BoxCollider>();
  body->isTrigger = true;
  body->size = glm::vec3(2.f);
  tank->AddComponent<Rigidbody>()->isKinematic = true;
  Handle<GameObject> h(cover);
  engine_->Step();
  tank->transform()->SetPosition(glm::vec3(0.f, 0.5f, 0.5f));
  engine_->RunFrames(3);
  EXPECT_FALSE(h);
  EXPECT_NE(GameObject::Find("CoverWreck"), nullptr);
  // A second touch of a broken one makes nothing.
  obstacle = GameObject::Create("Broken")->AddComponent<DestructibleObstacle>();
  // Puts the obstacle into its broken state by hand; the touch is then a direct call, with no
  // physics involved.
  obstacle->_created = true;
  obstacle->_destroyedPrefab = LoadPrefab("Game/CoverWreck");
  obstacle->OnTriggerEnter(body);
  EXPECT_TRUE(Handle<DestructibleObstacle>(obstacle));
}

// Loads and instantiates the template of every catalogue entry, and checks that the unit on it
// carries the same kind as the key it is listed under.
TEST(UnitCatalogue, EveryPathLoadsWithItsUnitComponent) {
  test::ResetUnits();
  Engine engine;
  UnitsRegistry::Init();
  // The exact size is pinned, so adding or removing a kind means changing this number too.
  ASSERT_EQ(UnitsRegistry::UnitsInfo.size(), 83u);
  for (const auto& [kind, info] : UnitsRegistry::UnitsInfo) {
    SCOPED_TRACE(info.PrefabPath);
    const Template* t = Resources::LoadTemplate(info.PrefabPath);
    ASSERT_NE(t, nullptr);
    GameObject* go = Instantiate(t, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    const BaseCharacter* unit = go->GetComponent<BaseCharacter>();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->UnitType, kind);
    Object::Destroy(go);
  }
  test::ResetUnits();
}

}  // namespace
}  // namespace tv
