/*
 * Checks the weapons that tanks carry, mostly by calling their fire commands directly instead of
 * waiting for the tank to decide. Missile tubes are tested both under a tank, which hands them
 * commands in turn, and alone, where the reload can be timed. Muzzles and secondary guns are
 * followed shot by shot with scripted draws. Shots are counted as differences of TankShell::Fired,
 * a running static total, so a reading has to be taken before the first command. The last case
 * covers turning wheels.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TankTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "units/AISmoothLookAT.h"
#include "units/Arrow.h"
#include "units/AdditionalTurret.h"
#include "units/TankCharacterMissiles.h"
#include "units/TankCharacterMultipleFirePos.h"
#include "units/TankMissileContainer.h"
#include "units/TankRotatingWheels.h"

namespace tv {
namespace {

using test::Side;

// Adds a builder for missile tubes to the shared armour fixture; a tube must be given its parts
// before the engine step that starts it.
class TankWeaponsTest : public test::ArmourTest {
 protected:
  /// A tube under `tank` with a resting missile, a launch point and the game's missile.
  TankMissileContainer* MakeTube(GameObject* tank, int i) {
    GameObject* go = GameObject::Create("Tube" + std::to_string(i), tank->transform());
    go->transform()->SetLocalPosition(glm::vec3(static_cast<float>(i), 3.f, 0.f));
    auto* tube = go->AddComponent<TankMissileContainer>();
    GameObject* resting = GameObject::Create("Missile", go->transform());
    // The resting missile is only for show: the tube hides this renderer when it launches and
    // shows it again once reloaded, while the missile that flies comes from the prefab.
    tube->_stationaryMissileRenderer = resting->AddComponent<MeshRenderer>();
    tube->_launchPoint = test::MakePoint(go, "Launch", glm::vec3(0.f, 0.f, 1.5f));
    tube->_missilePrefab.path = "Game/TankMissile";
    tube->_missilePrefab.tmpl = Resources::LoadTemplate("Game/TankMissile");
    return tube;
  }
};

TEST_F(TankWeaponsTest, TubesFireInTurnAndAReloadingTubeLetsItsTurnPass) {
  auto* tank = test::MakeArmour<TankCharacterMissiles>(Side::Player, glm::vec3(0.f));
  TankMissileContainer* tube0 = MakeTube(tank->gameObject(), 0);
  TankMissileContainer* tube1 = MakeTube(tank->gameObject(), 1);
  tank->_missileContainers = {tube0, tube1};
  test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 25.f));
  engine_->Step();
  // Without a loaded template the shot counts below would fail for a reason unrelated to turn
  // order, so the case stops here.
  ASSERT_TRUE(tube0->_missilePrefab);
  const long long before = TankShell::Fired;
  tank->StartActionShooting();
  EXPECT_EQ(tube0->step(), TankMissileContainer::Step::Empty);
  tank->StartActionShooting();
  EXPECT_EQ(tube1->step(), TankMissileContainer::Step::Empty);
  tank->StartActionShooting();  // tube 0 still reloads: nothing leaves, yet its turn is used
  EXPECT_EQ(TankShell::Fired - before, 2);
  // Three commands over two tubes move the index 0 to 1, back to 0, then to 1; the refused third
  // command advances it too.
  EXPECT_EQ(tank->_missileIndex, 1);
  EXPECT_EQ(tank->AmmoCurrent, 1 - 3);  // every command counts as a shot
}

TEST_F(TankWeaponsTest, ATubeIsReadyOnTheFirstFrameAfterEightySecondsAndLaunchesOneMissilePerLoad) {
  // A plain object is enough as owner: the tube launches without any tank component above it.
  GameObject* holder = GameObject::Create("Holder");
  TankMissileContainer* tube = MakeTube(holder, 0);
  engine_->Step();
  const long long before = TankShell::Fired;
  tube->LaunchMissileCommand(holder, nullptr);
  tube->LaunchMissileCommand(holder, nullptr);  // same frame: one missile
  EXPECT_EQ(TankShell::Fired - before, 1);
  EXPECT_FALSE(tube->_stationaryMissileRenderer->enabled());
  engine_->RunSeconds(79.0);
  // At 79 s the tube still refuses. This command must not restart the reload either, or the tube
  // would not be ready 1.02 s later.
  tube->LaunchMissileCommand(holder, nullptr);
  EXPECT_EQ(TankShell::Fired - before, 1);
  // 79 + 1.02 = 80.02 s, just past the reload time.
  engine_->RunSeconds(1.02);
  EXPECT_EQ(tube->step(), TankMissileContainer::Step::Ready);
  EXPECT_TRUE(tube->_stationaryMissileRenderer->enabled());
  tube->LaunchMissileCommand(holder, nullptr);
  EXPECT_EQ(TankShell::Fired - before, 2);
}

TEST_F(TankWeaponsTest, AMissileFightsForTheTankThatLaunchedItAndSparesIt) {
  for (Side side : {Side::Enemy, Side::Player}) {
    SCOPED_TRACE(side == Side::Enemy ? "enemy tank" : "player's tank");
    // Both rounds share one world, so the tanks are kept apart: the enemy at 50 * 2 = 100, the
    // player's at 50 * 0 = 0.
    auto* tank = test::MakeArmour<TankCharacterMissiles>(side, glm::vec3(0.f, 0.f, 50.f * int(side)));
    TankMissileContainer* tube = MakeTube(tank->gameObject(), 0);
    engine_->Step();
    tube->LaunchMissileCommand(tank->gameObject(), nullptr);
    Arrow* missile = nullptr;
    // The missile of the first round may still be in flight, so the search goes by owner and not
    // by the first Arrow found.
    for (Arrow* a : FindObjectsOfType<Arrow>())
      if (a->arrowOwner.get() == tank->gameObject()) missile = a;
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->IsEnemy, side == Side::Enemy);
    EXPECT_EQ(missile->transform()->parent(), nullptr);  // set free of the tube
  }
}

TEST_F(TankWeaponsTest, MuzzlesFireInTurnAndEverySecondaryGunGetsItsTurn) {
  auto* tank = test::MakeArmour<TankCharacterMultipleFirePos>(Side::Player, glm::vec3(0.f));
  for (int i = 0; i < 3; ++i)
    tank->_firingPosArray.push_back(
        test::MakePoint(tank->gameObject(), "Muzzle", glm::vec3(static_cast<float>(i), 2.f, 4.f)));
  for (int i = 0; i < 2; ++i)
    tank->_additionalTurrets.push_back(GameObject::Create("Gun", tank->transform())->AddComponent<AdditionalTurret>());
  test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 25.f));
  engine_->Step();
  // Three muzzles, so the fourth shot wraps round to muzzle 0.
  const int expectedMuzzle[] = {0, 1, 2, 0};
  const int gunDraw[] = {1, 0, 1, 0};  // the last gun too: the draw spans all of them
  for (int shot = 0; shot < 4; ++shot) {
    SCOPED_TRACE("shot " + std::to_string(shot));
    // One scripted integer per shot. That none is left afterwards proves the shot really drew its
    // gun at random.
    ScriptedRandom draws({gunDraw[shot]});
    tank->StartActionShooting();
    // The single muzzle effect is moved to the muzzle that fires. Muzzle i sits at x = i on a tank
    // at the origin, so the effect's x names the muzzle.
    const glm::vec3 at = tank->FiringParticles->transform()->position();
    EXPECT_FLOAT_EQ(at.x, static_cast<float>(expectedMuzzle[shot]));
    EXPECT_EQ(tank->_additionalTurretIndex, gunDraw[shot]);
    EXPECT_EQ(draws.intsLeft(), 0);
  }
}

TEST_F(TankWeaponsTest, ASecondaryGunWithoutAimReachesThirtyFromItsMuzzleAndAnAimedOneAnyRange) {
  struct Case {
    float targetAt;
    bool aimed;
    bool fires;
  };
  // The unaimed limit includes 30 itself; 30.5 is already too far, and with an AISmoothLookAT the
  // limit does not apply even at 80.
  const Case cases[] = {{30.f, false, true}, {30.5f, false, false}, {80.f, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target at " << c.targetAt << (c.aimed ? " aimed" : " unaimed"));
    GameObject* go = GameObject::Create("Gun");
    auto* gun = go->AddComponent<AdditionalTurret>();
    gun->_frontPoint = test::MakePoint(go, "Front", glm::vec3(0.f, 0.f, 1.f));
    gun->_muzzleFlash = test::MakeEffect(go, "Flash");
    if (c.aimed) gun->_aiLookAt = go->AddComponent<AISmoothLookAT>();
    // The gun's front point is at z = 1, so adding 1 makes targetAt the range from the muzzle: 30
    // puts the target at z = 31.
    Transform* target = test::MakeDummy(Side::Enemy, glm::vec3(0.f, 0.f, 1.f + c.targetAt));
    engine_->Step();
    // Guns and targets of earlier cases stay in the world, so the count is read afresh for each
    // case.
    const long long before = TankShell::Fired;
    gun->OnFire(target, false);
    engine_->RunSeconds(0.6);
    EXPECT_EQ(TankShell::Fired - before, c.fires ? 1 : 0);
    EXPECT_EQ(gun->_muzzleFlash->gameObject()->activeSelf(), c.fires);
  }
}

TEST_F(TankWeaponsTest, WheelsTurnAtTheirRateWhileEnabledAndStopAtOnceWhenDisabled) {
  GameObject* car = GameObject::Create("Car");
  GameObject* wheel = GameObject::Create("Wheel", car->transform());
  auto* wheels = car->AddComponent<TankRotatingWheels>();
  wheels->_wheels = {wheel->transform()};
  wheels->_rotateSpeed = glm::vec3(360.f, 0.f, 0.f);
  engine_->Step();
  // Taken after the first step, so that a turn made in that frame does not count.
  const glm::quat start = wheel->transform()->localRotation();
  engine_->RunSeconds(0.25);
  const glm::vec3 forward = wheel->transform()->localRotation() * glm::vec3(0.f, 0.f, 1.f);
  // 360 degrees a second for 0.25 s is 90 degrees, which swings forward onto the y axis; the
  // absolute value accepts either direction.
  EXPECT_NEAR(std::abs(forward.y), 1.f, 0.08f);  // a quarter turn about x
  engine_->RunSeconds(0.75);
  // One full second brings the wheel round to its start. A dot product within 0.02 of 1 allows
  // about 11 degrees, roughly two frames of turning at 60 a second.
  EXPECT_NEAR(glm::dot(wheel->transform()->localRotation() * glm::vec3(0.f, 0.f, 1.f), start * glm::vec3(0.f, 0.f, 1.f)), 1.f, 0.02f);
  wheels->SetEnabled(false);
  // Read right after disabling and compared exactly: not even one more frame of turning is
  // allowed.
  const glm::quat stopped = wheel->transform()->localRotation();
  engine_->RunSeconds(0.5);
  EXPECT_EQ(wheel->transform()->localRotation(), stopped);
}

}  // namespace
}  // namespace tv
