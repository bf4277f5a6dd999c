/*
 * Fires, throws and switches muzzle effects on a shooter in a running engine, then reads the
 * result from spawned objects, body velocities and the CombatStats counters. The fixture gives
 * each test a new engine and clears the shared unit state on both sides of it. MakeShooter wires
 * the unit, its weapon and its muzzle together, and a Step must follow before the first action so
 * that the components have started.
 */
#include "units/archer.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "units/Arrow.h"
#include "units/Grenade.h"
#include "ui/scenery/DestroyAfterTime.h"

namespace tv {
namespace {

using test::Side;

class ArcherTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetUnits();
    engine_ = std::make_unique<Engine>();
    engine_->RunSeconds(1.0);  // units made after the scene started, as in a battle
  }
  // The engine and its objects go first, while the shared unit state still stands; then that state
  // is cleared for the next test.
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
  }
  /// A shooter at height 5 (above every burst height) with its muzzle 1 ahead, facing +z.
  archer* MakeShooter(const char* projectile = "Game/Bullet") {
    Character* unit = test::MakeInfantry(Side::Player, glm::vec3(0.f, 5.f, 0.f), 30.f, /*withAgent=*/false);
    GameObject* go = unit->gameObject();
    archer* a = go->AddComponent<archer>();
    a->arrow = Prefab{Resources::LoadTemplate(projectile), projectile};
    // As a child of the unit, the muzzle keeps its place 1 ahead when the unit moves or turns.
    GameObject* muzzle = GameObject::Create("Muzzle", go->transform());
    muzzle->transform()->SetLocalPosition(glm::vec3(0.f, 0.f, 1.f));
    a->arrowSpawner = muzzle->transform();
    a->_grenadePos = muzzle->transform();
    unit->_archer = a;
    return a;
  }
  // Counts projectiles that exist now, not shots fired; CombatStats::shots keeps the running
  // total.
  static int Projectiles() { return static_cast<int>(FindObjectsOfType<Arrow>().size()); }
  std::unique_ptr<Engine> engine_;
};

TEST_F(ArcherTest, OnlyTheFirstProjectileComesFromTheRoutineLaterOnesFromTheShotEvent) {
  archer* a = MakeShooter();
  engine_->Step();
  a->StartCoroutine(a->shoot());
  engine_->Step();
  EXPECT_EQ(Projectiles(), 1);
  // Long enough for the routine to end and clear its shooting flag, so the second start is not
  // refused for that reason.
  engine_->RunSeconds(0.6);
  EXPECT_FALSE(a->shooting);
  a->StartCoroutine(a->shoot());
  engine_->RunSeconds(0.6);
  EXPECT_EQ(CombatStats::shots, 1) << "the routine's gate stays 0.45 s ahead of the clock";
  // Called directly, in place of the animation's event; this path does not wait for the routine's
  // gate.
  a->ShootVisualArrow();
  engine_->Step();
  EXPECT_EQ(CombatStats::shots, 2);
}

TEST_F(ArcherTest, ThePushGrowsWithTheDistanceToTheTarget) {
  for (float d : {10.f, 20.f}) {
    SCOPED_TRACE(d);
    archer* a = MakeShooter();
    Character* target = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 5.f, d), 2.f, false);
    engine_->Step();
    // Set by hand after the start, so the distance is exactly d when the shot is made.
    a->_character->currentTarget = target->transform();
    a->ShootVisualArrow();
    Handle<GameObject> shot = a->newArrow;
    // Covers more than one fixed step, so a push repeated on each step would overshoot the
    // expected speed.
    engine_->RunSeconds(0.05);
    ASSERT_TRUE(shot);
    // Force (0, 12 d, 55 d) for one 0.02 s step on a body of mass 1.
    const glm::vec3 v = shot->GetComponent<Rigidbody>()->velocity();
    // For d = 10 the force 550 over 0.02 s gives 11, and for d = 20 it gives 22.
    EXPECT_NEAR(v.z, 1.1f * d, 0.05f * d);
    EXPECT_NEAR(std::abs(v.x), 0.f, 1e-3f);
    EXPECT_EQ(a->shootingForce, d);
    // Shooter, target and projectile all go, so the second distance starts without leftovers from
    // the first.
    Object::Destroy(shot.get());
    Object::Destroy(a->gameObject());
    Object::Destroy(target->gameObject());
    test::ResetUnits();
  }
}

// Thrower and target share one position, so the direction between them has zero length.
// Normalizing it would give NaN, which the isfinite checks would catch.
TEST_F(ArcherTest, AThrowAtATargetStandingOnTheThrowerGoesAlongItsForwardAxis) {
  archer* a = MakeShooter();
  Character* target = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 5.f, 0.f), 2.f, false);
  engine_->Step();
  a->_character->currentTarget = target->transform();
  a->StartActionThrowGrenade();
  // The throw releases its grenade after a delay; at 0.65 s it is out and has not yet gone off.
  engine_->RunSeconds(0.65);
  std::vector<Grenade*> grenades = FindObjectsOfType<Grenade>();
  ASSERT_EQ(grenades.size(), 1u);
  const glm::vec3 v = grenades[0]->GetComponent<Rigidbody>()->velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_GT(v.z, 15.f) << "900 to 1300 along +z";
  EXPECT_NEAR(v.x, 0.f, 1e-3f);
  engine_->RunSeconds(1.2);
  EXPECT_EQ(FindObjectsOfType<Grenade>().size(), 0u) << "one grenade a throw, gone off";
  EXPECT_EQ(CombatStats::blasts, 1);
}

TEST_F(ArcherTest, MuzzleEffectsInsideTheGateAreDroppedOnOrOff) {
  // With a flash object: at most one change a frame.
  archer* withFlash = MakeShooter();
  GameObject* flash = GameObject::Create("Flash");
  withFlash->_muzzleFlash = flash;
  // Without one: at most one change every 0.25 s.
  archer* plain = MakeShooter();
  ParticleSystem* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
  plain->_particles.emplace_back(smoke);
  engine_->Step();  // both start with their effects off
  EXPECT_FALSE(flash->activeSelf());
  // Switching off at the start can use up that frame's one change, so the test moves on to a new
  // frame.
  engine_->Step();
  withFlash->SetShootParticles(true);
  withFlash->SetShootParticles(false);  // same frame: dropped
  EXPECT_TRUE(flash->activeSelf());
  engine_->Step();
  withFlash->SetShootParticles(false);
  EXPECT_FALSE(flash->activeSelf());

  // Passes the 0.25 s gate that the switch-off at the start may have set.
  engine_->RunSeconds(0.3);
  plain->SetShootParticles(true);
  EXPECT_TRUE(smoke->emission.enabled);
  engine_->RunSeconds(0.2);
  plain->SetShootParticles(false);  // 0.2 s later: dropped
  EXPECT_TRUE(smoke->emission.enabled);
  // 0.3 s have now passed since the accepted change. The call dropped at 0.2 s must not restart
  // the gate, or only 0.1 s would count and the smoke would stay on.
  engine_->RunSeconds(0.1);
  plain->SetShootParticles(false);
  EXPECT_FALSE(smoke->emission.enabled);
}

TEST_F(ArcherTest, AProjectileTemplateWithoutArrowIsReportedOnceAndNothingIsMade) {
  LogCapture log;
  archer* a = MakeShooter("Game/Explosion2");
  engine_->Step();
  a->ShootVisualArrow();
  a->ShootVisualArrow();
  engine_->Step();
  EXPECT_EQ(log.Count("Game/Explosion2"), 1);
  // The explosion template carries DestroyAfterTime, so a stray copy would be found by it. The two
  // shots above must leave no copy and only one log entry.
  EXPECT_TRUE(FindObjectsOfType<DestroyAfterTime>().empty());
  EXPECT_FALSE(a->addArrowForce);
}

}  // namespace
}  // namespace tv
