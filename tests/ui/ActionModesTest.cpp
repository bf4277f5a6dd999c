// The aiming modes (sniper, rockets, airstrike), their camera kick and the healing touch, against units built in
// code and the game's own effect templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../units/UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/fps/DamageReceiver.h"
#include "ui/ActionModeReport.h"
#include "ui/FPSReturnToSpectatorIfDead.h"
#include "ui/FPSRocket.h"
#include "ui/HealingBuffController.h"
#include "ui/LauncherModeController.h"
#include "ui/SniperModeController.h"
#include "ui/SniperRecoil.h"

namespace tv {
namespace {

constexpr double kDt = 1.0 / 64.0;  // exact in binary: times add up without rounding

class ActionModesTest : public testing::Test {
 protected:
  // These resets cover static state that would otherwise carry over from one test to the next,
  // such as the lift left by a kick that had not finished.
  void SetUp() override {
    test::ResetUnits();
    ActionModeReport::Reset();
    SniperRecoil::AddedHeight = 0.f;
    InputFeed::Reset();
    Screen::SetSize(1280, 720);
  }
  void TearDown() override { InputFeed::Reset(); }

  /// The battle camera, straight above (x, z) at height 20, looking down.
  Camera* CameraAbove(float x = 0.f, float z = 0.f) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({x, 20.f, z});
    go->transform()->SetEulerAngles({90.f, 0.f, 0.f});
    return go->AddComponent<Camera>();
  }
  /// A slab whose top is at `top`.
  static void Floor(float top, float size = 200.f) {
    // The slab is 1 thick, so its centre lies half a unit below the wanted top: a top of 3.4 puts
    // the centre at 2.9.
    GameObject* go = GameObject::Create("Floor");
    go->transform()->SetPosition({0.f, top - 0.5f, 0.f});
    go->AddComponent<BoxCollider>()->size = {size, 1.f, size};
  }
  /// An enemy of the given kind (infantry or a tank) at `at`, not started; optionally with a health bar `barUp`
  /// above it.
  static BaseCharacter* Enemy(glm::vec3 at, bool tank = false, float barUp = -1.f) {
    // A tank is assembled by hand, so it also has to be marked as an enemy and entered in the
    // model's troop list here. The health bar is placed in world space although it is a child of
    // the unit.
    BaseCharacter* unit;
    if (tank) {
      GameObject* go = GameObject::Create("Tank");
      go->transform()->SetPosition(at);
      unit = go->AddComponent<BaseCharacter>();
      unit->IsTank = true;
      unit->SetIsEnemy();
      GameModel::AddEnemyTroop(go->transform());
    } else {
      unit = test::MakeInfantry(test::Side::Enemy, at, 2.f, false);
    }
    if (barUp >= 0.f) {
      GameObject* bar = GameObject::Create("Healthbar", unit->transform());
      bar->transform()->SetPosition(at + glm::vec3(0.f, barUp, 0.f));
      unit->healthbar = bar;
    }
    return unit;
  }
  // The name must match in full, so counting "HealingBuff" leaves out "HealingBuffSmall".
  // Destroyed objects that are still listed do not count.
  static int Count(const std::string& name) {
    int n = 0;
    for (GameObject* go : Engine::Current()->allObjects())
      if (go && go->IsAlive() && go->name() == name) ++n;
    return n;
  }
  /// Removes every object and forgets the units (between the rows of a table).
  void Clear() {
    // Only root objects are destroyed directly; children are left to go with their parents. The
    // frame is run before the unit model is reset for the next row.
    for (GameObject* go : Engine::Current()->allObjects())
      if (go && go->IsAlive() && !go->transform()->parent()) Object::Destroy(go);
    engine.Step();
    test::ResetUnits();
    ActionModeReport::Reset();
  }
  static std::vector<Handle<GameObject>> Icons(int n) {
    std::vector<Handle<GameObject>> icons;
    for (int i = 0; i < n; ++i) icons.emplace_back(GameObject::Create("Icon" + std::to_string(i)));
    return icons;
  }

  // As a fixture member the engine is built before SetUp runs, so objects created in a SetUp
  // already have an engine to live in.
  Engine engine{{.frameDelta = kDt, .maxFrameDelta = kDt}};
  LogCapture log;
};

// The camera looks straight down on a small slab, so the slab's top sets the height of the hit. A
// top of 3.4 counts as ground and raises dust, while 3.5 looks for a unit instead. Each scripted
// draw is taken off the 100 lives: 70 leaves 30, and 149 leaves -49, so lives are not clamped at
// zero. A health bar 1 above the unit is 0.5 from the hit and costs a second draw (70 + 30 leaves
// 0); one 3 above is 2.5 away and does not.
TEST_F(ActionModesTest, SniperHurtsEnemyInfantryNearTheHitAndRaisesDustOnTheGround) {
  struct Case {
    const char* what;
    float hitHeight;
    glm::vec3 unitAt;
    bool tank;
    float barUp;  // health bar this far above the unit; negative: none
    std::initializer_list<int> draws;
    float lives;  // after the shot
    int dust, blood;
  } cases[] = {
      {"ground hit at 3.4", 3.4f, {0, 3, 0}, false, -1, {}, 100, 1, 0},
      {"unit hit at 3.5, unit below", 3.5f, {0, 3, 0}, false, -1, {70}, 30, 0, 1},
      {"unit 4 aside is 5 away", 3.5f, {4, 3, 0}, false, -1, {}, 100, 0, 0},
      {"tanks are never hurt", 3.5f, {0, 3, 0}, true, -1, {}, 100, 0, 0},
      {"near the health bar", 3.5f, {0, 3, 0}, false, 1.f, {70, 30}, 0, 0, 1},
      {"far from the health bar", 3.5f, {0, 3, 0}, false, 3.f, {149}, -49, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    CameraAbove();
    Floor(c.hitHeight, 2.f);
    BaseCharacter* unit = Enemy(c.unitAt, c.tank, c.barUp);
    auto* sniper = GameObject::Create("SniperMode")->AddComponent<SniperModeController>();
    sniper->_bulletIcons = Icons(3);
    // No frame runs between creating the controller and firing, so the count is filled in by hand.
    // Elsewhere in these tests the first engine step does it.
    sniper->_bulletCount = 3;
    {
      ScriptedRandom draws(c.draws);
      sniper->OnButtonShoot();
      // All draws must be used up: a bar hit that took only the 70 would leave the 30 behind and
      // fail here.
      EXPECT_EQ(draws.intsLeft(), 0);
    }
    EXPECT_FLOAT_EQ(unit->lives, c.lives);
    EXPECT_EQ(Count("GroundRockHit"), c.dust);
    EXPECT_EQ(Count("BloodRedDarker"), c.blood);
    EXPECT_EQ(ActionModeReport::hurt, c.blood);
    if (c.dust) {
      // The dust is expected at height 3.04 although the shot met the slab at 3.4, so it does not
      // simply take the height of the hit.
      for (GameObject* go : Engine::Current()->allObjects())
        if (go && go->name() == "GroundRockHit") EXPECT_FLOAT_EQ(go->transform()->position().y, 3.04f);
    }
  }
}

// Two cartridges are fired, then a dry shot, then a reload. The sniper's reload is complete as
// soon as the button is pressed, with no frame run in between, unlike that of the launchers.
TEST_F(ActionModesTest, SniperShowsReloadAfterTheLastCartridgeAndADryFireAddsNoKick) {
  CameraAbove();
  auto* sniper = GameObject::Create("SniperMode")->AddComponent<SniperModeController>();
  sniper->_bulletIcons = Icons(2);
  Handle<GameObject> reload = GameObject::Create("Reload");
  Handle<GameObject> shoot = GameObject::Create("Shoot");
  reload->SetActive(false);
  sniper->_buttonReload = reload;
  sniper->_buttonShoot = shoot;
  // The first frame starts the controller, which takes its cartridge count from the number of
  // icons.
  engine.Step();
  ASSERT_EQ(sniper->_bulletCount, 2);
  sniper->OnButtonShoot();  // into the sky: nothing hit
  EXPECT_TRUE(shoot->activeSelf());
  EXPECT_TRUE(sniper->_bulletIcons[0]->activeSelf());
  // Icons go out from the end of the list: with one cartridge left, icon 0 stays lit and icon 1 is
  // hidden.
  EXPECT_FALSE(sniper->_bulletIcons[1]->activeSelf());
  sniper->OnButtonShoot();
  EXPECT_FALSE(shoot->activeSelf());
  EXPECT_TRUE(reload->activeSelf());
  // Each real shot adds one recoil component. No frame runs between the shots, so neither kick can
  // end and the count equals the number of shots fired.
  EXPECT_EQ(sniper->gameObject()->GetComponents<SniperRecoil>().size(), 2u);
  sniper->OnButtonShoot();  // dry
  EXPECT_EQ(sniper->gameObject()->GetComponents<SniperRecoil>().size(), 2u);
  EXPECT_TRUE(reload->activeSelf());
  sniper->OnButtonReload();
  EXPECT_EQ(sniper->_bulletCount, 2);
  EXPECT_FALSE(reload->activeSelf());
  EXPECT_TRUE(shoot->activeSelf());
  EXPECT_TRUE(sniper->_bulletIcons[1]->activeSelf());
}

// While rising, a kick adds dt * 3 * multiplier to the shared lift in each frame, and its
// multiplier starts at 2 and drops by dt per frame. AddedHeight is one static value, so every kick
// adds to the same number and a reset by one kick also wipes the share of the others.
TEST(SniperRecoilTest, KickRisesSinksAndEndsAndOverlappingKicksShareTheLift) {
  test::ResetUnits();
  SniperRecoil::AddedHeight = 0.f;
  Engine engine;  // 1/60 s frames
  const float dt = 1.f / 60.f;
  GameObject* holder = GameObject::Create("Mode");
  holder->AddComponent<SniperRecoil>();
  std::vector<float> lift;
  for (int f = 0; f < 50; ++f) {
    engine.Step();
    lift.push_back(SniperRecoil::AddedHeight);
  }
  const auto peak = std::max_element(lift.begin(), lift.end()) - lift.begin();
  // Index 5 is the state after six frames: 0.05 * (12 - 15/60) = 0.5875. A seventh frame gives
  // 0.05 * (14 - 21/60) = 0.6825. Both lie inside the limits below, so the rise may end on either
  // frame.
  EXPECT_TRUE(peak == 5 || peak == 6) << "peak at frame " << peak;
  EXPECT_GT(lift[peak], 0.55f);
  EXPECT_LT(lift[peak], 0.7f);
  EXPECT_LE(lift[peak + 1], 0.f);  // the sinking state starts from nothing
  const float lowest = *std::min_element(lift.begin(), lift.end());
  EXPECT_NEAR(lowest, -0.045f, 0.003f);
  EXPECT_FLOAT_EQ(lift.back(), 0.f);
  // The component removes itself once its kick is over, which has to happen within these 50
  // frames.
  EXPECT_TRUE(holder->GetComponents<SniperRecoil>().empty());
  EXPECT_GT(GameModel::LastFPSRecoilTime, 0.f);

  // A second kick three frames into the first: its start clears the lift, then both add their steps.
  auto* first = holder->AddComponent<SniperRecoil>();
  for (int f = 0; f < 3; ++f) engine.Step();
  holder->AddComponent<SniperRecoil>();
  engine.Step();
  // The first kick has made three steps, so its multiplier is down to 2 - 3 * dt = 1.95 and it
  // adds 0.0975. The second is on its first step and adds 0.1, so the lift is 0.1975.
  EXPECT_NEAR(SniperRecoil::AddedHeight, dt * 3.f * (2.f - 3.f * dt) + dt * 3.f * 2.f, 1e-4f);
  // When the first sinks, its reset clears what the second added so far.
  auto* second = holder->GetComponents<SniperRecoil>()[1];
  while (std::string(first->stateName()) == "GoUp") engine.Step();
  // Only the second kick's step from this last frame is left. Its multiplier has already dropped
  // by dt since that step, so dt is added back to get the value that was used.
  EXPECT_NEAR(SniperRecoil::AddedHeight, dt * 3.f * (second->_speedMultiplier + dt), 1e-4f);
}

// Each pair of times brackets the end of the reload, counted from the press of the reload button:
// a rocket is back between 0.45 and 0.55 s, an airstrike between 14.1 and 14.2 s.
TEST_F(ActionModesTest, LaunchersReloadOverTimeAndComeBackFull) {
  struct Case {
    bool airstrike;
    double stillReloading, done;
  } cases[] = {{false, 0.45, 0.55}, {true, 14.1, 14.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.airstrike ? "airstrike" : "rocket");
    GameObject* go = GameObject::Create("Mode");
    // The two controllers are different types, so one branch is cast to the shared base to give
    // the conditional a single type; the other then converts by itself.
    LauncherModeController* mode = c.airstrike ? static_cast<LauncherModeController*>(go->AddComponent<AirstrikeModeController>())
                                               : go->AddComponent<RocketModeController>();
    mode->_bulletIcons = Icons(2);
    Handle<GameObject> shoot = GameObject::Create("Shoot");
    Handle<GameObject> reload = GameObject::Create("Reload");
    mode->_buttonShoot = shoot;
    mode->_buttonReload = reload;
    engine.Step();
    EXPECT_STREQ(mode->stateName(), "Shooting");
    EXPECT_FALSE(reload->activeSelf());
    mode->OnButtonShoot();
    mode->OnButtonShoot();
    EXPECT_STREQ(mode->stateName(), "NeedPressReload");
    EXPECT_TRUE(reload->activeSelf());
    EXPECT_FALSE(shoot->activeSelf());
    mode->OnButtonShoot();  // dry: no third kick
    EXPECT_EQ(go->GetComponents<SniperRecoil>().size(), 2u);
    mode->OnButtonReload();
    EXPECT_FALSE(reload->activeSelf());
    engine.RunSeconds(c.stillReloading);
    EXPECT_STREQ(mode->stateName(), "ReloadingProgress");
    // Runs only the remainder, because the first part of the wait has already passed: 0.1 s for
    // either mode.
    engine.RunSeconds(c.done - c.stillReloading);
    EXPECT_STREQ(mode->stateName(), "Shooting");
    EXPECT_EQ(mode->_bulletCount, 2);
    EXPECT_TRUE(shoot->activeSelf());
    Object::Destroy(go);
  }
}

// One shot launches five rockets, and each takes two whole-number draws as offsets from the launch
// point, first along x and then along z. The height stays that of the launch point. The offsets
// follow the world axes even though the launch point itself is tilted by 90 degrees.
TEST_F(ActionModesTest, AirstrikeScattersFiveRocketsOnAWholeUnitLattice) {
  auto* strike = GameObject::Create("Airstrike")->AddComponent<AirstrikeModeController>();
  strike->_bulletIcons = Icons(1);
  strike->_rocket.tmpl = Resources::LoadTemplate("Game/FPSRocket");
  ASSERT_TRUE(strike->_rocket);
  Transform* at = GameObject::Create("LaunchPoint")->transform();
  at->SetPosition({10.f, 50.f, -5.f});
  at->SetEulerAngles({90.f, 0.f, 0.f});
  strike->_rocketPos = at;
  engine.Step();
  {
    // The first pair, -25 and 24, moves the launch point (10, 50, -5) to (-15, 50, 19); the pair
    // 0, 0 leaves a rocket exactly on it.
    ScriptedRandom draws({-25, 24, 0, 0, 3, -7, 24, -25, 0, 0});
    strike->OnButtonShoot();
  }
  std::vector<glm::vec3> got;
  // No frame has run since the shot, so the rockets are still where they were launched.
  for (GameObject* go : Engine::Current()->allObjects())
    if (go && go->IsAlive() && go->GetComponent<FPSRocket>()) got.push_back(go->transform()->position());
  const std::vector<glm::vec3> want = {{-15, 50, 19}, {10, 50, -5}, {13, 50, -12}, {34, 50, -30}, {10, 50, -5}};
  // Stops the test on a wrong count, which keeps the loop below from indexing past the end of the
  // shorter list.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "rocket " << i;
}

// A blast takes a fixed 150 lives without a draw, so 100 becomes -50, and tanks are hurt as well,
// unlike by the sniper. A health bar close to the burst adds one drawn amount: 150 + 30 leaves
// -80. The limit is exclusive: a tank 14 aside is hit, one 15 aside is not.
TEST_F(ActionModesTest, BlastHurtsEveryEnemyKindWithin15OfThePointBelowIt) {
  struct Case {
    const char* what;
    glm::vec3 unitAt;
    bool tank;
    float barUp;
    bool ownBlood;
    std::initializer_list<int> draws;
    float lives;
    const char* blood;  // the blood clone's name, or null
  } cases[] = {
      {"tank 14 aside", {14, 3, 0}, true, -1, false, {}, -50, "BloodRedDarker"},
      {"tank 15 aside", {15, 3, 0}, true, -1, false, {}, 100, nullptr},
      {"own blood", {3, 3, 0}, false, -1, true, {}, -50, "HealingBuffSmall"},
      {"near the health bar", {0, 3, 0}, false, 1.5f, false, {30}, -80, "BloodRedDarker"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    BaseCharacter* unit = Enemy(c.unitAt, c.tank, c.barUp);
    // The healing effect serves as blood here only because its name differs from the default, so
    // the count shows which of the two templates was used.
    if (c.ownBlood) unit->BloodPrefab.tmpl = Resources::LoadTemplate("Game/HealingBuffSmall");
    GameObject* rocket = GameObject::Create("Rocket");
    rocket->transform()->SetPosition({0.f, 3.3f, 0.f});
    auto* r = rocket->AddComponent<FPSRocket>();
    {
      ScriptedRandom draws(c.draws);
      r->Explode();
      r->Explode();  // once only
    }
    EXPECT_FLOAT_EQ(unit->lives, c.lives);
    EXPECT_EQ(Count("Explosion2"), 1);
    EXPECT_EQ(Count("BloodRedDarker"), c.blood && std::string(c.blood) == "BloodRedDarker" ? 1 : 0);
    if (c.blood) {
      bool found = false;
      for (GameObject* go : Engine::Current()->allObjects())
        if (go && go->IsAlive() && go->name() == c.blood) {
          found = true;
          // Blood appears at the rocket's height, 3.3, but at the unit's own x.
          EXPECT_FLOAT_EQ(go->transform()->position().y, 3.3f);
          EXPECT_FLOAT_EQ(go->transform()->position().x, c.unitAt.x);
        }
      EXPECT_TRUE(found);
    }
    // No frame has run since the burst, so this shows that Explode itself gives up the rocket at
    // once.
    EXPECT_FALSE(Handle<GameObject>(rocket));
  }
}

// The first rocket starts low and faces a wall whose near side is at x = 0.7, so both reasons to
// burst apply in the same frame and must still give one explosion. The second flies straight up
// from height 50, where neither applies, and is ended by its age alone.
TEST_F(ActionModesTest, RocketBurstsOnceBelowTheHeightEvenWhenItsRayHitsAndVanishesAfterTwentySeconds) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0.8f, 3.2f, 0.f});
  wall->AddComponent<BoxCollider>()->size = {0.2f, 2.f, 2.f};
  Handle<GameObject> low = Instantiate(Resources::LoadTemplate("Game/FPSRocket"), {0.f, 3.2f, 0.f},
                                       EulerToQuat({0.f, 90.f, 0.f}));
  ASSERT_TRUE(low);
  engine.Step();
  EXPECT_FALSE(low);
  EXPECT_EQ(Count("Explosion2"), 1);

  Handle<GameObject> high = Instantiate(Resources::LoadTemplate("Game/FPSRocket"), {0.f, 50.f, 0.f},
                                        EulerToQuat({-90.f, 0.f, 0.f}));
  engine.RunSeconds(19.9);
  EXPECT_TRUE(high);
  // Together with the 19.9 s above this makes 20.1 s, just past the rocket's lifetime.
  engine.RunSeconds(0.2);
  EXPECT_FALSE(high);
  // The first rocket's explosion may or may not have ended by now, so one is allowed but not
  // required.
  EXPECT_LE(Count("Explosion2"), 1);  // it went without bursting
}

// The time without health adds up across the stages: 0.6 s, a pause while health is back at 1,
// then 0.35 s for 0.95 s in all, and 0.1 s more passes the second. Had recovery reset the timer,
// the last stage would end at only 0.45 s; had the timer run on during recovery, the return would
// come in the third stage.
TEST_F(ActionModesTest, DeathSendsThePlayerBackOnceAfterASecondWithoutHealthThatRecoveryDoesNotReset) {
  GameObject* player = GameObject::Create("Player");
  auto* receiver = player->AddComponent<DamageReceiver>();
  auto* death = player->AddComponent<FPSReturnToSpectatorIfDead>();
  death->_damageHandler = receiver;
  struct Stage {
    float health;
    double run;
    bool returned;
  } stages[] = {{0.01f, 2.0, false}, {0.f, 0.6, false}, {1.f, 1.0, false}, {0.f, 0.35, false}, {0.f, 0.1, true}};
  for (const Stage& s : stages) {
    receiver->health = s.health;
    engine.RunSeconds(s.run);
    EXPECT_EQ(death->returned(), s.returned) << "health " << s.health << " for " << s.run << " s";
  }
  EXPECT_GT(death->_timer, 1.f);
  EXPECT_LT(death->_timer, 1.1f);
}

class HealingTouchTest : public ActionModesTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets the units and the screen size that the camera
    // and the taps depend on.
    ActionModesTest::SetUp();
    camera = CameraAbove();
    Floor(3.f);
  }
  /// Where a tap at (fx, fy) of the screen meets the ground.
  glm::vec3 GroundAt(glm::vec2 screen) {
    RaycastHit hit;
    // EXPECT is used since an ASSERT cannot return from a function that yields a value. On a miss
    // the test fails but goes on with whatever point the hit holds.
    EXPECT_TRUE(Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0.f}), hit, 100.f));
    return hit.point;
  }
  /// A press now, released after the controller's press time was set to `heldBefore` (seconds) one frame ahead.
  void Tap(glm::vec2 screen, float heldBefore = 0.f) {
    // Press and release need separate frames so that the controller sees both. The test must have
    // set `healing` before this call, as the held time is written through it.
    InputFeed::TouchDown(1, screen);
    engine.Step();
    // The controller counts this up by the frame time, so the release frame sees heldBefore plus
    // 1/64 s.
    healing->_lastPressTime = heldBefore;
    InputFeed::TouchUp(1, screen);
    engine.Step();
    engine.Step();
  }
  Camera* camera = nullptr;
  HealingBuffController* healing = nullptr;
};

// Each failing row breaks one condition. A press of 0.19 s heals and one of 0.2 s does not, so
// that limit is exclusive. The two rows beside the corner one show that a tap is refused only when
// it is both far right and high up. The table takes one frame off its held times because the
// release frame adds it again.
TEST_F(HealingTouchTest, ShortTapsOutsideTheCornerWithAFullChargeHealOwnInfantryNearby) {
  struct Case {
    const char* what;
    glm::vec2 at;       // fraction of the screen, y from the bottom
    float heldBefore;   // press time before the release frame
    float charge;
    bool heals;
  } cases[] = {
      {"held 0.19 s", {0.5f, 0.5f}, 0.19f - float(kDt), 1.f, true},
      {"held 0.2 s", {0.5f, 0.5f}, 0.2f - float(kDt), 1.f, false},
      {"top-right corner", {0.8f, 0.9f}, 0.f, 1.f, false},
      {"right, middle height", {0.8f, 0.5f}, 0.f, 1.f, true},
      {"middle, top", {0.5f, 0.9f}, 0.f, 1.f, true},
      {"charge 0.98", {0.5f, 0.5f}, 0.f, 0.98f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActionModeReport::Reset();
    const glm::vec2 screen(c.at.x * 1280.f, c.at.y * 720.f);
    // The soldier stands 3 units beside the point where the tap lands, so healing has to work by
    // distance and not by a direct hit.
    Character* mine = test::MakeInfantry(test::Side::Player, GroundAt(screen) + glm::vec3(3.f, 0.f, 0.f), 2.f, false);
    GameObject* host = GameObject::Create("GameController");
    healing = host->AddComponent<HealingBuffController>();
    engine.Step();
    mine->lives = 20.f;  // hurt after it started (infantry takes its start health then)
    healing->_chargeProgress = c.charge;
    Tap(screen, c.heldBefore);
    EXPECT_EQ(ActionModeReport::healed, c.heals ? 1 : 0);
    EXPECT_EQ(mine->lives > 20.f, c.heals);
    // Checks both directions: a heal must use up the charge, and a refused tap must leave it above
    // half.
    EXPECT_EQ(healing->_chargeProgress < 0.5f, c.heals);  // spent only by a heal
    // The controller and the soldier are removed before the next row; a soldier left over could be
    // healed too and spoil the count of one.
    Object::Destroy(host);
    Object::Destroy(mine->gameObject());
    engine.Step();
  }
}

// Taps a widget, a tank and the empty sky in turn. The effects accumulate, so the later counts
// include those of earlier taps.
TEST_F(HealingTouchTest, SkyTapSpendsTheChargeAWidgetKeepsItAndTanksGetOnlyTheSmallEffect) {
  GameObject* host = GameObject::Create("GameController");
  healing = host->AddComponent<HealingBuffController>();
  GameObject* tank = GameObject::Create("Tank");
  tank->transform()->SetPosition(GroundAt({640, 360}));
  auto* armour = tank->AddComponent<BaseCharacter>();
  armour->lives = 10.f;
  GameModel::AddPlayerTroop(tank->transform());
  // A widget under the top-left quarter.
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>()->Stretch();
  GameObject* widget = GameObject::Create("Button", canvas->transform());
  auto* rect = widget->AddComponent<RectTransform>();
  // With a zero sizeDelta the widget fills exactly its anchors, which on this screen is x from 0
  // to 640 and y from 360 to 720 counted from the bottom. The tap at (200, 600) falls inside.
  rect->anchorMin = {0.f, 0.5f};
  rect->anchorMax = {0.5f, 1.f};
  rect->sizeDelta = {0.f, 0.f};
  widget->AddComponent<Image>();
  engine.Step();

  Tap({200, 600});  // on the widget
  EXPECT_GT(healing->_chargeProgress, 0.99f);
  EXPECT_EQ(Count("HealingBuff"), 0);

  Tap({640, 360});  // the tank
  EXPECT_EQ(Count("HealingBuff"), 1);
  EXPECT_EQ(Count("HealingBuffSmall"), 1);
  // The tank gets the effects but no lives, and it is not counted as healed.
  EXPECT_FLOAT_EQ(armour->lives, 10.f);
  EXPECT_EQ(ActionModeReport::healed, 0);

  // Refills the charge so that the drop below can only come from the sky tap.
  healing->_chargeProgress = 1.f;
  camera->transform()->SetEulerAngles({-90.f, 0.f, 0.f});  // the sky
  Tap({640, 360});
  EXPECT_LT(healing->_chargeProgress, 0.5f);
  // Still the one from the tank: a tap that meets no ground costs the charge but shows no effect.
  EXPECT_EQ(Count("HealingBuff"), 1);
}

}  // namespace
}  // namespace tv
