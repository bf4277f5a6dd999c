/*
 * Drives the tank kinds through their think step, firing, side-stepping, crushing, smoke and
 * death. Many tests write the AI and cooldown timers directly, so that a decision falls due in the
 * very next Step instead of after a long run. Kill and shot counters are static, so they are
 * compared with earlier values or start from a new world. Table tests call NewWorld after each
 * row, because units left over would become targets or obstacles in the next.
 */
#include "units/TankCharacter.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TankTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "units/TankCharacterHumvee.h"
#include "units/TankCharacterMissiles.h"
#include "units/TankCharacterMultipleFirePos.h"
#include "units/TankCharacterNoTurret.h"
#include "units/TurretCharacter.h"

namespace tv {
namespace {

using test::Side;

class TankCharacterTest : public test::ArmourTest {};

// The shot needs a distance above 15 and below 30 and more than one second of driving. Each
// failing row breaks one condition: 30 and 40 are too far, 15 is not far enough, and 0.99 s is too
// short.
TEST_F(TankCharacterTest, FiresAtAFarTargetNearerThanThirtyOnceItHasDrivenForMoreThanASecond) {
  struct Case {
    float targetAt;
    float droveFor;  // seconds of driving since the last shot
    bool fires;
  };
  const Case cases[] = {
      {29.9f, 1.01f, true}, {30.f, 1.01f, false}, {29.9f, 0.99f, false}, {15.f, 1.01f, false}, {40.f, 5.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("target at " + std::to_string(c.targetAt) + ", drove " + std::to_string(c.droveFor));
    TankCharacter* tank = test::MakeArmour<TankCharacter>(Side::Player, glm::vec3(0.f));
    Transform* target = test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, c.targetAt));
    StartAndAttack();
    ASSERT_EQ(tank->step(), TankStep::Moving);
    // The tank has already moved during the start, so the target is placed again relative to it;
    // otherwise 29.9 and 30 could not be told apart.
    target->SetPosition(tank->transform()->position() + glm::vec3(0.f, 0.f, c.targetAt));  // level with the tank
    const long long before = TankShell::Fired;
    tank->_aiTimer = 1.f;  // the think step is due
    // One frame short, because the Step adds its own 1/60 s before the check. For 1.01 the timer
    // starts near 0.993 and is back at 1.01 when it is compared.
    tank->_attackCooldownTimer = c.droveFor - 1.f / 60.f;
    engine_->Step();
    EXPECT_EQ(tank->step() == TankStep::Shooting, c.fires);
    EXPECT_EQ(TankShell::Fired - before, c.fires ? 1 : 0);
    if (c.fires) EXPECT_EQ(tank->_attackCooldownTimer, 0.f);
    NewWorld();
  }
}

// A target once taken as far is kept when it comes close. It then fills the near slot as well, and
// the tank still fires, unlike the row at 15 in the table above.
TEST_F(TankCharacterTest, AFarTargetThatCameWithinFifteenStaysTheFarTargetAndIsFiredAt) {
  TankCharacter* tank = test::MakeArmour<TankCharacter>(Side::Player, glm::vec3(0.f));
  Transform* target = test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 40.f));
  StartAndAttack();
  tank->_aiTimer = 1.f;
  engine_->Step();
  ASSERT_EQ(tank->currentTargetTankFar.get(), target);
  target->SetPosition(glm::vec3(0.f, 0.f, 10.f));
  tank->_aiTimer = 1.f;
  tank->_attackCooldownTimer = 2.f;
  engine_->Step();
  EXPECT_EQ(tank->currentTargetTankFar.get(), target);
  EXPECT_EQ(tank->currentTargetTankNear.get(), target);
  EXPECT_EQ(tank->step(), TankStep::Shooting);
}

// Measures the shortest time between shots over a 40 s fight, with the same code for both kinds of
// tank.
TEST_F(TankCharacterTest, ShotsComeAtLeastSixSecondsApartAndMissilesAtLeastTwo) {
  struct Case {
    const char* kind;
    float minGap;
  };
  auto gaps = [&](auto* tank) {
    test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 25.f));
    // A fixed seed makes the random intervals, and so the number of shots, the same on every run.
    Random::InitState(7);
    StartAndAttack();
    // The start value lies far in the past, so the first shot yields a gap of over 100 s and
    // cannot become the minimum once a real gap follows.
    float last = -100.f, minGap = 1e9f;
    int shots = 0;
    TankStep was = tank->step();
    for (int frame = 0; frame < 60 * 40; ++frame) {
      engine_->Step();
      // Counts only the change into Shooting. The step can last several frames, and counting each
      // of them would give gaps of one frame.
      if (tank->step() == TankStep::Shooting && was != TankStep::Shooting) {
        const float now = Time::time();
        minGap = std::min(minGap, now - last);
        last = now;
        ++shots;
      }
      was = tank->step();
    }
    return std::pair(shots, minGap);
  };
  {
    SCOPED_TRACE("shell");
    auto [shots, minGap] = gaps(test::MakeArmour<TankCharacter>(Side::Player, glm::vec3(0.f)));
    // Without enough shots the minimum would still hold its start value and pass the next check
    // for no reason.
    EXPECT_GE(shots, 4);
    EXPECT_GE(minGap, 6.f);
  }
  NewWorld();
  {
    SCOPED_TRACE("missiles");
    auto [shots, minGap] = gaps(test::MakeArmour<TankCharacterMissiles>(Side::Player, glm::vec3(0.f)));
    EXPECT_GE(shots, 10);
    EXPECT_GE(minGap, 2.f);
    // The upper bound proves the faster rhythm; a missile tank firing as slowly as the shell tank
    // would also pass the lower one.
    EXPECT_LT(minGap, 3.1f);
  }
}

TEST_F(TankCharacterTest, ThinkCadenceFollowsTheTimerLeftByTheDestination) {
  {
    SCOPED_TRACE("tracked tank at 0.744: every frame");
    TankCharacter* tank = test::MakeArmour<TankCharacter>(Side::Player, glm::vec3(0.f));
    test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 80.f));
    StartAndAttack();
    tank->_aiTimer = 1.f;
    for (int i = 0; i < 5; ++i) {
      engine_->Step();
      // Without a think the timer would grow by 1/60 a frame. Reading the same value five times
      // running shows that each frame thinks and sets it again.
      EXPECT_FLOAT_EQ(tank->_aiTimer, 0.944f);
    }
  }
  NewWorld();
  {
    // The think leaves the timer at 0.744 and not at 0, so the next one comes after 2 - 0.744 =
    // 1.256 s, which is about 76 frames.
    SCOPED_TRACE("Humvee with an interval of 2 s: 1.256 s after a think");
    TankCharacterHumvee* tank = test::MakeArmour<TankCharacterHumvee>(Side::Player, glm::vec3(0.f));
    test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 80.f));
    StartAndAttack();
    tank->_aiRefresh = 2.f;
    tank->_aiTimer = 3.f;
    engine_->Step();
    ASSERT_FLOAT_EQ(tank->_aiTimer, 0.744f);
    int frames = 0;
    do {
      engine_->Step();
      ++frames;
    } while (tank->_aiTimer != 0.744f && frames < 200);
    EXPECT_NEAR(frames / 60.f, 1.256f, 1.f / 60.f);
  }
}

TEST_F(TankCharacterTest, AnOwnUnitInFrontMakesTheTankSideStepAndRedrawItsInterval) {
  struct Case {
    const char* kind;
    float sideDraw;     // > 0.5: +z
    float refreshDraw;  // the new interval, in [0.5, 3]
    float expectedDz;
  };
  const Case cases[] = {
      {"tracked", 0.9f, 0.5f, 15.f}, {"tracked", 0.2f, 3.f, -15.f},
      {"Humvee", 0.9f, 1.7f, 10.f},  {"missiles", 0.1f, 2.2f, -10.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " side draw " + std::to_string(c.sideDraw));
    const std::string kind = c.kind;
    BaseCharacter* unit = nullptr;
    float* refresh = nullptr;
    float* timer = nullptr;
    auto make = [&](auto* tank) {
      unit = tank;
      refresh = &tank->_aiRefresh;
      timer = &tank->_aiTimer;
    };
    if (kind == "tracked") make(test::MakeArmour<TankCharacter>(Side::Player, glm::vec3(0.f)));
    if (kind == "Humvee") make(test::MakeArmour<TankCharacterHumvee>(Side::Player, glm::vec3(0.f)));
    if (kind == "missiles") make(test::MakeArmour<TankCharacterMissiles>(Side::Player, glm::vec3(0.f)));
    test::MakeDummy(Side::Player, glm::vec3(0.f, 0.f, 6.f));  // 3 from the nose
    test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 60.f));
    StartAndAttack();
    *timer = 5.f;
    {
      ScriptedRandom script({}, {c.sideDraw, c.refreshDraw, 0.f});  // the last: no jitter
      engine_->Step();
    }
    EXPECT_FLOAT_EQ(*refresh, c.refreshDraw);
    EXPECT_EQ(unit->agent->speed, 0.f);
    EXPECT_NEAR(unit->agent->destination().z - unit->transform()->position().z, c.expectedDz, 0.05f);
    NewWorld();
  }
}

TEST_F(TankCharacterTest, CrushingTakesAHundredFromEnemiesTouchingANonEnemyTank) {
  struct Case {
    Side tank;
    Side victim;
    bool victimIsTank;
    bool crushed;
  };
  const Case cases[] = {
      {Side::Player, Side::Enemy, false, true}, {Side::Ally, Side::Enemy, false, true},
      {Side::Player, Side::Enemy, true, true},  {Side::Enemy, Side::Player, false, false},
      {Side::Enemy, Side::Enemy, false, false}, {Side::Player, Side::Player, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tank side " << int(c.tank) << ", victim side " << int(c.victim)
                                    << (c.victimIsTank ? " tank" : " infantry"));
    TankCharacter* tank = test::MakeArmour<TankCharacter>(c.tank, glm::vec3(0.f));
    BaseCharacter* victim = c.victimIsTank
                                ? static_cast<BaseCharacter*>(test::MakeArmour<TankCharacterHumvee>(c.victim, glm::vec3(4.f, 0.f, 0.f)))
                                : test::MakeInfantry(c.victim, glm::vec3(4.f, 0.f, 0.f));
    auto* collider = victim->gameObject()->AddComponent<BoxCollider>();
    engine_->Step();
    const float before = victim->lives;
    static_cast<Component*>(tank)->OnTriggerEnter(collider);
    EXPECT_EQ(before - victim->lives, c.crushed ? 100.f : 0.f);
    NewWorld();
  }
}

TEST_F(TankCharacterTest, TheTurretlessTankCrushesEnemyInfantryOnlyWhileDrivingTowardsPlusXOrZ) {
  struct Case {
    Side tank;
    glm::vec3 velocity;
    bool victimIsTank;
    bool crushed;
  };
  const Case cases[] = {
      {Side::Player, glm::vec3(-5.f, 0.f, -5.f), false, false},
      {Side::Player, glm::vec3(0.5f, 0.f, 2.f), false, true},
      {Side::Enemy, glm::vec3(0.5f, 0.f, 2.f), false, true},  // its own side is not tested
      {Side::Player, glm::vec3(2.f, 0.f, 0.f), true, false},  // tanks are not crushed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "velocity " << c.velocity.x << "," << c.velocity.z);
    auto* tank = test::MakeArmour<TankCharacterNoTurret>(c.tank, glm::vec3(0.f));
    BaseCharacter* victim = c.victimIsTank
                                ? static_cast<BaseCharacter*>(test::MakeArmour<TankCharacter>(Side::Enemy, glm::vec3(4.f, 0.f, 0.f)))
                                : test::MakeInfantry(Side::Enemy, glm::vec3(4.f, 0.f, 0.f));
    auto* collider = victim->gameObject()->AddComponent<BoxCollider>();
    engine_->Step();
    const float before = victim->lives;
    tank->CrushOnContact(collider, c.velocity);
    EXPECT_EQ(before - victim->lives, c.crushed ? 100.f : 0.f);
    NewWorld();
  }
}

TEST_F(TankCharacterTest, ATouchOfTheTriggerCrushesThroughThePhysicsWorld) {
  TankCharacter* tank = test::MakeArmour<TankCharacter>(Side::Player, glm::vec3(0.f));
  auto* trigger = tank->gameObject()->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = glm::vec3(5.f, 3.f, 7.f);
  Character* victim = test::MakeInfantry(Side::Enemy, glm::vec3(20.f, 0.f, 0.f));
  victim->gameObject()->AddComponent<CapsuleCollider>();
  victim->lives = 150.f;  // survives the crush, so that it can be read
  engine_->Step();
  engine_->Step();
  EXPECT_EQ(victim->lives, 150.f);
  Handle<Character> alive(victim);
  victim->transform()->SetPosition(glm::vec3(2.f, 0.f, 0.f));
  engine_->Step();
  ASSERT_TRUE(alive);
  EXPECT_EQ(victim->lives, 50.f);
}

TEST_F(TankCharacterTest, SmokeFollowsDamageReportsOnly) {
  TankCharacter* tank = test::MakeArmour<TankCharacter>(Side::Player, glm::vec3(0.f));
  engine_->Step();
  GameObject* smoke = tank->DamageParticles->gameObject();
  tank->lives = 45.f;
  tank->Damage(6.f);
  EXPECT_TRUE(smoke->activeSelf());
  tank->lives = 45.f;  // healed by a direct write: the smoke waits for the next report
  EXPECT_TRUE(smoke->activeSelf());
  tank->GrenadeDamage(1.f);
  EXPECT_FALSE(smoke->activeSelf());
  tank->lives = 39.f;  // lowered directly (splash, crushing): still no smoke
  EXPECT_FALSE(smoke->activeSelf());
  tank->Damage(0.f);
  EXPECT_TRUE(smoke->activeSelf());
}

TEST_F(TankCharacterTest, ATankDiesOnceHoweverItsEndComes) {
  // Off the mesh and out of lives in one frame; and a quiet end after a loud one.
  TankCharacter* lost = test::MakeArmour<TankCharacter>(Side::Enemy, glm::vec3(0.f));
  TankCharacter* shot = test::MakeArmour<TankCharacter>(Side::Enemy, glm::vec3(20.f, 0.f, 0.f));
  for (TankCharacter* t : {lost, shot}) GameModel::AddEnemyTroop(t->transform());  // listed twice: a second
                                                                                   // unregistering would show
  test::MakeDummy(Side::Player, glm::vec3(0.f, 0.f, 60.f));
  StartAndAttack();
  lost->lives = -1.f;
  lost->agent->SetEnabled(false);
  lost->_aiTimer = 1.f;
  shot->Death();
  shot->DeathQuiet();
  Handle<TankCharacter> a(lost), b(shot);
  engine_->Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(Manager::enemiesKilled, 2);
  EXPECT_EQ(GameModel::EnemyTroops.size(), 2u);
}

TEST_F(TankCharacterTest, APartATemplateLacksIsReportedOnceAndOnlyThatPartIsSkipped) {
  LogCapture log;
  TankCharacterMissiles* tanks[2];
  for (auto*& t : tanks) {
    t = test::MakeArmour<TankCharacterMissiles>(Side::Player, glm::vec3(0.f, 0.f, 20.f * (&t - tanks)));
    t->UnitType = UnitTypes::TankGhostWind;
    t->FrontPoint = nullptr;
    t->DamageParticles = nullptr;
  }
  test::MakeDummy(Side::Player, glm::vec3(0.f, 0.f, 3.f));  // in front of a nose it does not have
  test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 45.f));
  StartAndAttack();
  for (auto* t : tanks) {
    t->Damage(80.f);  // no smoke to show
    t->StartActionShooting();
    t->StartActionShooting();  // no tubes to fire
  }
  EXPECT_EQ(log.Count("'Units/TankGhostWind' has no FrontPoint"), 1);
  EXPECT_EQ(log.Count("'Units/TankGhostWind' has no DamageParticles"), 1);
  EXPECT_EQ(log.Count("'Units/TankGhostWind' has an empty _missileContainers"), 1);
  EXPECT_FALSE(tanks[0]->AreAlliesInFront());
  EXPECT_EQ(tanks[0]->step(), TankStep::Shooting);
}

TEST_F(TankCharacterTest, AnAttackOrderBeforeTheAgentIsOnWaitsForIt) {
  TankCharacter* tank = test::MakeArmour<TankCharacter>(Side::Player, glm::vec3(0.f));
  test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 40.f));
  Handle<TankCharacter> alive(tank);
  engine_->Step();  // started; the agent comes on 0.01 s later
  GameModel::OnPlayerSelectAttackInvoke();
  tank->_aiTimer = 1.f;
  engine_->Step();
  ASSERT_TRUE(alive);
  engine_->RunSeconds(1.0);
  ASSERT_TRUE(alive);
  EXPECT_TRUE(tank->agent->enabled());
  EXPECT_EQ(tank->step(), TankStep::Moving);
}

}  // namespace
}  // namespace tv
