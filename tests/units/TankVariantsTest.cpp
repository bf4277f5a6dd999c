/*
 * Puts five tank kinds through the same short scenes and compares what they did with one table, so
 * a difference between kinds shows up as a differing column. Observe builds a kind with Make in
 * four successive worlds, writes what it sees into a Row and leaves a fresh world behind. Random
 * draws are scripted and timers set by hand, so that a single frame decides what is read. Two
 * further cases cover the turretless kind alone.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TankTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "ui/RemoveNearbyFormationButtons.h"
#include "units/AdditionalTurret.h"
#include "units/TankCharacter.h"
#include "units/TankCharacterHumvee.h"
#include "units/TankCharacterMissiles.h"
#include "units/TankCharacterMultipleFirePos.h"
#include "units/TankCharacterNoTurret.h"

namespace tv {
namespace {

using test::Side;

/// What one kind was seen to do.
struct Row {
  bool clearsPoints = false;
  // True when lives below zero remove the tank although GameModel::CharactersCanDie is off.
  bool diesWhileDeathIsOff = false;
  float aiTimerAfterDestination = 0.f;
  float shotLength = 0.f;  // with u = 0.5
  bool muzzleOn = false;
  // Distance along z from the tank to its chosen destination while an own unit stands in front.
  float sideStep = 0.f;
  bool nearOverrides = false;
};

class TankVariantsTest : public test::ArmourTest {
 protected:
  void Start() { StartAndAttack(); }

  template <class Kind>
  Kind* Make() {
    Kind* tank = test::MakeArmour<Kind>(Side::Player, glm::vec3(0.f));
    // For a kind without a muzzle array the requires test is false and the assignment is not
    // instantiated, so one template serves all five kinds.
    if constexpr (requires { tank->_firingPosArray; })
      tank->_firingPosArray = {test::MakePoint(tank->gameObject(), "Muzzle0", glm::vec3(0.f, 2.f, 4.f))};
    return tank;
  }

  template <class Kind>
  Row Observe() {
    Row row;
    {
      Kind* tank = Make<Kind>();
      engine_->Step();
      row.clearsPoints = tank->gameObject()->template GetComponent<RemoveNearbyFormationButtons>() != nullptr;
      GameModel::CharactersCanDie = false;
      tank->lives = -1.f;
      // The step may destroy the tank, so the outcome is read through the handle; the raw pointer
      // must not be used after it.
      Handle<Kind> h(tank);
      engine_->Step();
      row.diesWhileDeathIsOff = !h;
      // The flag is static and does not belong to the engine, so it is put back here for the
      // scenes that follow.
      GameModel::CharactersCanDie = true;
    }
    NewWorld();
    {
      Kind* tank = Make<Kind>();
      test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 80.f));
      Start();
      // Five lies well above the 0.444 to 0.944 the table expects back, so such a reading shows
      // that the single step below reset the timer.
      tank->_aiTimer = 5.f;
      ScriptedRandom noJitter({}, {0.f});
      engine_->Step();
      row.aiTimerAfterDestination = tank->_aiTimer;
      ScriptedRandom u({}, {0.5f});
      tank->StartActionShooting();
      row.shotLength = tank->_shootCooldownTimerMax;
      row.muzzleOn = tank->FiringParticles->gameObject()->activeSelf();
    }
    NewWorld();
    {
      Kind* tank = Make<Kind>();
      // The own unit is 6 ahead and the nose point 3 ahead, which leaves a gap of 3.
      test::MakeDummy(Side::Player, glm::vec3(0.f, 0.f, 6.f));
      test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 80.f));
      Start();
      tank->_aiTimer = 5.f;
      ScriptedRandom plusZ({}, {0.9f, 1.f, 0.f});
      engine_->Step();
      row.sideStep = tank->agent->destination().z - tank->transform()->position().z;
    }
    NewWorld();
    {
      Kind* tank = Make<Kind>();
      // 8 to the side against 80 straight ahead: a destination within 0.01 of this one means the
      // near opponent won.
      Transform* near = test::MakeDummy(Side::Enemy, glm::vec3(8.f, 0.f, 0.f));
      test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 80.f));
      Start();
      tank->_aiTimer = 5.f;
      ScriptedRandom noJitter({}, {0.f});
      engine_->Step();
      row.nearOverrides = glm::distance(tank->agent->destination(), near->position()) < 0.01f;
    }
    NewWorld();
    return row;
  }
};

TEST_F(TankVariantsTest, EachKindBehavesAsItsRowOfTheTable) {
  struct Case {
    const char* kind;
    Row expected;
    Row seen;
  };
  // Observe runs while this array is initialised, row after row, so the scenes of all the kinds
  // are over before the first comparison.
  Case cases[] = {
      {"TankCharacter", {true, true, 0.944f, 5.5f, true, 15.f, true}, Observe<TankCharacter>()},
      {"TankCharacterHumvee", {true, false, 0.744f, 5.5f, true, 10.f, true}, Observe<TankCharacterHumvee>()},
      {"TankCharacterMissiles", {true, false, 0.444f, 1.5f, false, 10.f, false}, Observe<TankCharacterMissiles>()},
      {"TankCharacterMultipleFirePos", {true, false, 0.444f, 5.5f, true, 10.f, true},
       Observe<TankCharacterMultipleFirePos>()},
      // The turretless kind aims at the nearest opponent, so its "near" case is its plain target.
      {"TankCharacterNoTurret", {false, true, 0.444f, 5.5f, true, 10.f, true}, Observe<TankCharacterNoTurret>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.seen.clearsPoints, c.expected.clearsPoints);
    EXPECT_EQ(c.seen.diesWhileDeathIsOff, c.expected.diesWhileDeathIsOff);
    EXPECT_FLOAT_EQ(c.seen.aiTimerAfterDestination, c.expected.aiTimerAfterDestination);
    EXPECT_FLOAT_EQ(c.seen.shotLength, c.expected.shotLength);
    EXPECT_EQ(c.seen.muzzleOn, c.expected.muzzleOn);
    EXPECT_NEAR(c.seen.sideStep, c.expected.sideStep, 0.05f);
    EXPECT_EQ(c.seen.nearOverrides, c.expected.nearOverrides);
  }
}

TEST_F(TankVariantsTest, TheTurretlessTankLogsTheOwnUnitInFront) {
  auto* tank = Make<TankCharacterNoTurret>();
  GameObject* friendUnit = test::MakeDummy(Side::Player, glm::vec3(0.f, 0.f, 6.f))->gameObject();
  friendUnit->SetName("Friend");
  test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 80.f));
  Start();
  LogCapture log;
  tank->_aiTimer = 5.f;
  engine_->Step();
  EXPECT_TRUE(log.Contains("ALly in front = Friend isEnemy = False"));
}

TEST_F(TankVariantsTest, TheTurretlessTankFiresAtAFarTargetWhenAnotherOpponentIsInFrontOfItsGun) {
  auto* tank = Make<TankCharacterNoTurret>();
  // The second opponent is 42 - 20 = 22 from this point, while the target at 40 is 60 from it and
  // 40 from the tank.
  tank->FiringArea = test::MakePoint(tank->gameObject(), "FiringArea", glm::vec3(0.f, 0.f, -20.f));
  test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 40.f));   // the nearest: the target
  test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, -42.f));  // within 25 of the firing area
  Start();
  tank->_aiTimer = 5.f;
  engine_->Step();  // takes its target and sees it (a clear sight line)
  // A decision can reset the timer, as the table's 0.444 for this kind shows, so it is raised
  // again for the second one.
  tank->_aiTimer = 5.f;
  tank->_attackCooldownTimer = 2.f;
  engine_->Step();
  EXPECT_EQ(tank->step(), TankStep::Shooting);
  EXPECT_GT(tank->distance, 35.f);
}

}  // namespace
}  // namespace tv
