/*
 * Checks the fixed turret's firing window, its departure from the map and its death, then the
 * run-down of the spinning barrels. Turrets are built without an agent, so they hold their place
 * and distances stay as set. Cases that may remove the turret watch it through a Handle, and table
 * cases rebuild the world after each row.
 */
#include "units/TurretCharacter.h"

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TankTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "units/TurretGattlingRotate.h"

namespace tv {
namespace {

using test::Side;

class TurretCharacterTest : public test::ArmourTest {};

TEST_F(TurretCharacterTest, FiresOnlyAtATargetBetweenFifteenAndThirtyInSight) {
  struct Case {
    float targetAt;
    bool fires;
  };
  // Both ends are excluded: 15 and 30 do not fire, 15.1 and 29.9 do.
  const Case cases[] = {{14.f, false}, {15.f, false}, {15.1f, true}, {29.9f, true}, {30.f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("target at " + std::to_string(c.targetAt));
    // On the player's side, because an enemy or allied turret at x = 0 would leave within a
    // second.
    auto* turret = test::MakeArmour<TurretCharacter>(Side::Player, glm::vec3(0.f), /*withAgent=*/false);
    test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, c.targetAt));
    engine_->Step();
    GameModel::OnPlayerSelectAttackInvoke();
    int shots = 0;
    TankStep was = turret->step();
    for (int frame = 0; frame < 60 * 4; ++frame) {
      turret->_attackCooldownTimer = 2.f;  // always ready: only the window and the sight decide
      engine_->Step();
      // Counts entries into Shooting, not frames spent in it, so one long shot adds one.
      if (turret->step() == TankStep::Shooting && was != TankStep::Shooting) ++shots;
      was = turret->step();
    }
    EXPECT_EQ(shots > 0, c.fires);
    NewWorld();
  }
}

TEST_F(TurretCharacterTest, EnemyAndAlliedTurretsEastOfMinusFourHundredLeaveWithinASecond) {
  struct Case {
    Side side;
    float x;
    bool leaves;
  };
  const Case cases[] = {
      {Side::Enemy, -399.f, true}, {Side::Ally, -399.f, true}, {Side::Enemy, -400.f, false}, {Side::Player, 0.f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " at x " << c.x);
    GameModel::EnemyTanks = 3;
    auto* turret = test::MakeArmour<TurretCharacter>(c.side, glm::vec3(c.x, 0.f, 0.f), /*withAgent=*/false);
    Handle<TurretCharacter> h(turret);
    engine_->RunSeconds(1.1);
    EXPECT_EQ(!h, c.leaves);
    // A leaving turret lowers the enemy tank count from 3 to 2, the allied one included.
    EXPECT_EQ(GameModel::EnemyTanks, c.leaves ? 2 : 3);
    EXPECT_EQ(Manager::enemiesKilled, 0);  // nobody fought it
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    if (h && c.side != Side::Player)
      EXPECT_NEAR(std::abs(glm::dot(turret->transform()->rotation(), EulerToQuat(glm::vec3(0.f, -90.f, 0.f)))), 1.f, 1e-4f);
    NewWorld();
  }
}

TEST_F(TurretCharacterTest, LivesOfExactlyZeroDoNotKillButTheNextDamageDoes) {
  // x = -500 is west of the leaving line, so only damage can remove it.
  auto* turret = test::MakeArmour<TurretCharacter>(Side::Enemy, glm::vec3(-500.f, 0.f, 0.f), false);
  Handle<TurretCharacter> h(turret);
  engine_->Step();
  turret->lives = 0.f;
  engine_->Step();
  ASSERT_TRUE(h);
  turret->Damage(0.01f);
  engine_->Step();
  EXPECT_FALSE(h);
  EXPECT_EQ(Manager::enemiesKilled, 1);
}

TEST_F(TurretCharacterTest, TheBarrelSpinDiesAwayAtTwoHundredDegreesPerSecondEachSecond) {
  GameObject* barrels = GameObject::Create("Barrels");
  auto* spin = barrels->AddComponent<TurretGattlingRotate>();
  spin->_rotation = glm::vec3(0.f, 300.f, 0.f);
  spin->SetEnabled(false);
  engine_->Step();
  spin->SetEnabled(true);
  // The spin is at its full 300 on being enabled, before any frame runs.
  EXPECT_EQ(spin->_rotationCurrent, glm::vec3(0.f, 300.f, 0.f));
  engine_->RunSeconds(1.0);
  EXPECT_NEAR(spin->_rotationCurrent.y, 100.f, 0.5f);
  engine_->RunSeconds(1.0);
  // 100 - 200 would be negative; the spin stops at exactly zero and does not reverse.
  EXPECT_EQ(spin->_rotationCurrent, glm::vec3(0.f));
}

}  // namespace
}  // namespace tv
