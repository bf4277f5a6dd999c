/*
 * Runs whole battles against a small scene: set-up, battle, win or defeat, reload, and the action
 * modes entered and left in between. StartBattleScene loads the scene and steps one frame so the
 * controller has started; a test then places a unit, presses the battle button and counts frames
 * to reach a delay. Units on both sides keep a battle running, and an empty side ends it after the
 * first second. GameModel, Manager, Time and PlayerPrefs hold static state that outlives a scene,
 * which is how a level or a label carries over to the next battle.
 */
#include "model/GameController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/TempAssets.h"
#include "ModelTestSupport.h"
#include "ui/HealingBuffController.h"
#include "platform/audio/AudioListener.h"
#include "platform/fps/DamageReceiver.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsInterfaceManager.h"
#include "platform/ui/Text.h"
#include "ui/ActionModeReport.h"
#include "units/FPSPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "ui/CameraAspect.h"
#include "ui/Inertia.h"
#include "ui/MoveCamera.h"
#include "ui/PinchZoom.h"

namespace tv {
namespace {

// The controller finds its objects by these paths, so renaming or moving one here means changing
// its reference too. Music sits below a parent and FPSPickups starts active, and the reload and
// start tests depend on both.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 28, -38], "rotation": [36.139, 0, 0],
   "components": [{"type": "AudioListener"}]},
  {"name": "MusicRoot", "children": [{"name": "Music", "keepAlive": true}]},
  {"name": "Modes", "children": [{"name": "SniperMode", "active": false}, {"name": "RocketMode", "active": false}]},
  {"name": "FPSPickups"},
  {"name": "Fog"},
  {"name": "FPSWeaponStart", "position": [1, 2, -20], "rotation": [0, 90, 0]},
  {"name": "PickupsRoot", "children": [{"name": "OldPickup"}]},
  {"name": "GameController", "components": [{"type": "GameController", "_sniperMode": "Modes/SniperMode",
    "_rocketMode": "Modes/RocketMode", "_fpsPickups": "FPSPickups", "_fog": "Fog",
    "_fpsWeaponStart": "FPSWeaponStart", "_pickupsRoot": "PickupsRoot"}]}
]})";

// Frames of a quarter second: battle times and delays land exactly on frame boundaries.
constexpr double kFrame = 0.25;

class GameControllerTest : public testing::Test {
 protected:
  // The body runs after engine_ is constructed, so these files need only be there by the time a
  // test loads the scene.
  GameControllerTest() {
    assets_.Write("scenes/build.json", R"({"scenes": ["Game"]})");
    assets_.Write("scenes/Game.json", kScene);
    // Empty armies: their spawn points are not part of this flow.
    for (int n = 0; n <= 25; ++n)
      assets_.Write("resources/EnemyArmies/EnemyArmyLevel" + std::to_string(n) + ".json",
                    R"({"name": "EnemyArmyLevel)" + std::to_string(n) + R"("})");
    // The object is named by the part after the slash: "Game/RootUI" becomes "RootUI". CountNamed
    // looks for these names.
    for (const char* path : {"Game/AdvancedPlayerMobile", "Game/RootUI", "Game/ObstaclesGeneratorPickups",
                             "WeaponPickups/PistolMode", "WeaponPickups/PickupPistolAmmo"})
      assets_.Write(std::string("resources/") + path + ".json",
                    R"({"name": ")" + std::string(path).substr(std::string(path).find('/') + 1) + R"("})");
    for (int a = 0; a <= 3; ++a)
      assets_.Write("resources/AllyArmies/AllyArmy" + std::to_string(a) + ".json",
                    R"({"name": "AllyArmy)" + std::to_string(a) + R"("})");
  }
  void SetUp() override {
    test::ResetBattleModel();
    PlayerPrefs::SetInt("EASY_MODE_SET", 1);  // no easy-mode draw unless a test asks for it
  }

  // The step after loading lets the controller start. The returned pointer is good until the scene
  // is replaced; tests that go past a reload hold a Handle instead.
  GameController* StartBattleScene() {
    EXPECT_TRUE(engine_.LoadSceneNow("Game"));
    engine_.Step();
    return GameController::Instance.get();
  }
  // The battle button is refused without a player troop, so nearly every flow begins with this.
  static void PlaceUnit() { GameModel::AddPlayerTroop(test::MakeUnit("Placed")); }
  // Skips empty entries and objects that are already destroyed but still listed.
  static int CountNamed(const std::string& name) {
    int n = 0;
    for (GameObject* go : Engine::Current()->allObjects())
      if (go && go->IsAlive() && go->name() == name) ++n;
    return n;
  }

  // Must stay declared before engine_, which takes its root during construction and is destroyed
  // first.
  test::TempAssets assets_;
  Engine engine_{{.frameDelta = kFrame, .maxFrameDelta = kFrame, .assets = assets_.root()}};
  LogCapture log_;
};

// The flags, the time scale of 0 and the missing key imitate what an earlier battle or a first run
// leaves behind. A draw of 0.7 turns easy mode on, and both the label and the fact that it was
// drawn are stored. The listener is added before loading because OnStart is raised while the scene
// starts.
TEST_F(GameControllerTest, StartResetsTheBattleAndDrawsTheEasyLabelOnce) {
  PlayerPrefs::DeleteKey("EASY_MODE_SET");
  PlayerPrefs::SetInt("ADDED_FEATURES", 1);
  Manager::gameOver = Manager::victory = true;
  Time::SetTimeScale(0.f);
  int starts = 0;
  GameModel::OnStart.Add(nullptr, [&] { ++starts; });
  {
    ScriptedRandom draws({}, {0.7f});
    GameController* c = StartBattleScene();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(draws.floatsLeft(), 0);
    EXPECT_EQ(c->currentStepName(), "ActionSetupFormation");
  }
  EXPECT_EQ(PlayerPrefs::GetInt("EASY_MODE", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("EASY_MODE_SET", -1), 1);
  EXPECT_TRUE(GameModel::EasyMode);
  EXPECT_EQ(PlayerPrefs::GetInt("ADDED_FEATURES", -1), 0);
  EXPECT_FALSE(Manager::gameOver || Manager::victory);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(GameModel::Gold, 532);
  EXPECT_EQ(starts, 1);
  // The scene has this object active, so not finding it shows that the start switched it off.
  EXPECT_FALSE(GameObject::Find("FPSPickups"));

  // The scripted float must stay unused: with the label already stored, a new battle makes no
  // draw.
  ScriptedRandom unused({}, {0.1f});
  StartBattleScene();  // the next battle of the run keeps the label and logs the app start no more
  EXPECT_EQ(unused.floatsLeft(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("EASY_MODE", -1), 1);
  EXPECT_EQ(log_.Count("LOG EVENT: Start App EASYMODE:True"), 1);
  EXPECT_EQ(log_.Count("LOG EVENT: Start Level EASYMODE:True"), 2);
}

// Eight frames are 2 s, well past the delay of the fight order, so the tactic still being Defend
// shows that no battle was begun. Level 3 is in force when none is stored, hence the army named
// EnemyArmyLevel3.
TEST_F(GameControllerTest, BattleButtonWithNoTroopsOnlyShowsTheNotice) {
  GameController* c = StartBattleScene();
  c->OnBattlePlay();
  engine_.RunFrames(8);
  EXPECT_TRUE(log_.Contains("请先添加士兵!:)"));
  EXPECT_EQ(c->currentStepName(), "ActionSetupFormation");
  EXPECT_EQ(CountNamed("EnemyArmyLevel3"), 0);
  EXPECT_EQ(GameModel::PlayerTactic, TacticTypes::Defend);

  PlaceUnit();
  c->OnBattlePlay();
  EXPECT_EQ(c->currentStepName(), "ActionGame");
  EXPECT_EQ(CountNamed("EnemyArmyLevel3"), 1);
  EXPECT_EQ(CountNamed("AllyArmy0"), 1);
  c->OnBattlePlay();  // only during set-up: no second army
  EXPECT_EQ(CountNamed("EnemyArmyLevel3"), 1);
}

// From level 22 on, up to three draws choose the enemy army: the first above 0.5 gives 23, the
// second 24, the third 25, and none gives 22. Ally draws follow, one from level 7, a second by
// level 12 and a third at 16; each success adds one and the first failure stops them. Level 30
// with 0.4, 0.4, 0.4, 0.9, 0.9, 0.2 therefore gives enemy army 22 and ally army 2.
TEST_F(GameControllerTest, ArmiesFollowTheLevelAndTheDraws) {
  struct Case {
    int level;
    std::vector<float> draws;
    int enemy, ally;
  } cases[] = {
      {0, {}, 0, 0},
      {6, {}, 6, 0},
      {7, {0.5f}, 7, 0},  // a draw of exactly 0.5 is not greater
      {7, {0.6f}, 7, 1},
      {10, {0.9f}, 10, 1},
      {12, {0.9f, 0.3f}, 12, 1},
      {12, {0.9f, 0.5f}, 12, 1},
      {15, {0.9f, 0.9f}, 15, 2},
      {16, {0.9f, 0.9f, 0.4f}, 16, 2},
      {16, {0.9f, 0.9f, 0.6f}, 16, 3},
      {21, {0.1f}, 21, 0},
      {22, {0.6f, 0.1f}, 23, 0},
      {22, {0.4f, 0.6f, 0.1f}, 24, 0},
      {25, {0.4f, 0.4f, 0.6f, 0.1f}, 25, 0},
      {30, {0.4f, 0.4f, 0.4f, 0.9f, 0.9f, 0.2f}, 22, 2},
      {-4, {}, 0, 0},  // a damaged stored level still names an army
  };
  for (const Case& c : cases) {
    test::ResetBattleModel();
    GameController* controller = StartBattleScene();
    // Stored after the scene has started, so the army has to follow the level in force when the
    // button is pressed.
    PlayerPrefs::SetInt("LEVEL", c.level);
    PlaceUnit();
    // Created last, so the draws of OnBattlePlay are the ones that consume it. None left over
    // proves that the number of draws is right, not just their outcome.
    ScriptedRandom draws;
    for (float f : c.draws) draws.PushFloat(f);
    controller->OnBattlePlay();
    EXPECT_EQ(draws.floatsLeft(), 0) << "level " << c.level;
    EXPECT_EQ(CountNamed("EnemyArmyLevel" + std::to_string(c.enemy)), 1) << "level " << c.level;
    EXPECT_EQ(CountNamed("AllyArmy" + std::to_string(c.ally)), 1) << "level " << c.level;
  }
}

// The scene has no camera scripts, so the test attaches them, two of them disabled so that the
// battle's start can be seen enabling them. Forty paused frames would be 10 s of battle, yet the
// battle time stays 0 and the order does not come. One frame of 0.25 s after resuming is enough
// for it.
TEST_F(GameControllerTest, FightOrderComesAfterTheDelayAndThePauseHoldsIt) {
  GameController* c = StartBattleScene();
  auto* camera = GameObject::Create("CameraRig");
  c->_inertia = camera->AddComponent<Inertia>();
  c->_moveCamera = camera->AddComponent<MoveCamera>();
  PinchZoom::Instance = camera->AddComponent<PinchZoom>();
  c->_inertia->SetEnabled(false);
  PinchZoom::Instance->SetEnabled(false);
  PlaceUnit();
  // Without an enemy the battle would count as won once its first second has passed.
  GameModel::AddEnemyTroop(test::MakeUnit("Enemy"));

  c->OnBattlePlay();
  EXPECT_TRUE(c->_inertia->enabled());
  EXPECT_TRUE(PinchZoom::Instance->enabled());
  c->OnButtonPause();
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_FALSE(c->_inertia->enabled());
  EXPECT_FALSE(c->_moveCamera->enabled());
  EXPECT_FALSE(PinchZoom::Instance->enabled());
  engine_.RunFrames(40);
  EXPECT_EQ(GameModel::PlayerTactic, TacticTypes::Defend);
  EXPECT_EQ(c->gameTime(), 0.f);

  c->OnButtonResume();
  EXPECT_TRUE(c->_moveCamera->enabled());
  EXPECT_TRUE(PinchZoom::Instance->enabled());
  engine_.Step();
  EXPECT_EQ(GameModel::PlayerTactic, TacticTypes::Attack);
  EXPECT_EQ(GameModel::OpponentTactic, TacticTypes::Attack);
  EXPECT_EQ(c->gameTime(), 0.25f);
  EXPECT_EQ(c->currentStepName(), "ActionGame");
}

// With both sides empty the enemy's side is checked first, so this is a win: the player's troops
// go idle, the opponent's do not, and level 9 becomes 10. The end checks need strictly more than 1
// s, so four frames of 0.25 s are not enough and the fifth decides.
TEST_F(GameControllerTest, VictoryComesFirstRaisesTheLevelAndReloadsAfterFiveSeconds) {
  PlayerPrefs::SetInt("LEVEL", 9);
  GameController* c = StartBattleScene();
  // The handle turns false once the controller is destroyed, where a raw pointer would dangle
  // after the reload.
  Handle<GameController> old = c;
  int wins = 0, playerIdle = 0, opponentIdle = 0;
  GameModel::OnPlayerWin.Add(nullptr, [&] { ++wins; });
  GameModel::OnPlayerIdleStart.Add(nullptr, [&] { ++playerIdle; });
  GameModel::OnOpponentIdleStart.Add(nullptr, [&] { ++opponentIdle; });
  PlaceUnit();
  c->OnBattlePlay();
  GameModel::PlayerTroops.clear();  // both sides empty in the same frame

  engine_.RunFrames(4);  // exactly 1 s of battle: the checks still wait
  EXPECT_EQ(c->currentStepName(), "ActionGame");
  EXPECT_FALSE(c->Game1SecPassed());
  engine_.Step();
  EXPECT_TRUE(c->Game1SecPassed());
  EXPECT_EQ(c->currentStepName(), "ActionGameWin");
  EXPECT_EQ((std::vector{wins, playerIdle, opponentIdle}), (std::vector{1, 1, 0}));
  EXPECT_EQ(GameModel::Level(), 10);
  EXPECT_TRUE(log_.Contains("LOG EVENT: Level_By10 OLD 10"));
  EXPECT_TRUE(InterstitialIntegration::AllowShowInterstitial);

  engine_.RunFrames(19);  // 4.75 s
  EXPECT_TRUE(old);
  EXPECT_EQ(wins, 1);  // the win step checks nothing more
  engine_.Step();      // 5 s: "Game" loads at the end of this frame
  EXPECT_FALSE(old);
  engine_.Step();
  ASSERT_TRUE(GameController::Instance);
  EXPECT_EQ(GameController::Instance->currentStepName(), "ActionSetupFormation");
}

// An enemy is left standing, so the empty player side loses. The level stays at 3, and the reload
// falls on the tenth frame after the defeat, 10 x 0.25 = 2.5 s.
TEST_F(GameControllerTest, DefeatIdlesTheEnemyAndReloadsAfterTwoAndAHalfSeconds) {
  GameController* c = StartBattleScene();
  Handle<GameController> old = c;
  int opponentIdle = 0;
  GameModel::OnOpponentIdleStart.Add(nullptr, [&] { ++opponentIdle; });
  PlaceUnit();
  GameModel::AddEnemyTroop(test::MakeUnit("Enemy"));
  c->OnBattlePlay();
  GameModel::PlayerTroops.clear();
  engine_.RunFrames(5);
  EXPECT_EQ(c->currentStepName(), "ActionGameOver");
  EXPECT_EQ(opponentIdle, 1);
  EXPECT_EQ(GameModel::Level(), 3);
  EXPECT_TRUE(InterstitialIntegration::AllowShowInterstitial);
  engine_.RunFrames(9);  // 2.25 s
  EXPECT_TRUE(old);
  engine_.Step();
  EXPECT_FALSE(old);
}

// Music is marked keepAlive but begins as a child of MusicRoot, which goes with the scene. The
// controller has to detach it before the reload, which is why the parent is checked both before
// and after.
TEST_F(GameControllerTest, ReloadTakesTheMusicOutOfItsParentSoItSurvives) {
  GameController* c = StartBattleScene();
  Handle<GameController> old = c;
  Handle<GameObject> music = GameObject::Find("Music");
  ASSERT_TRUE(music);
  ASSERT_NE(music->transform()->parent(), nullptr);
  c->OnRestart();
  engine_.Step();
  ASSERT_TRUE(music);
  EXPECT_EQ(music->transform()->parent(), nullptr);
  EXPECT_FALSE(old);  // the scene itself was replaced
}

// Clearing resets the gold to the full 532 whatever was left, here 10. Once the battle has begun
// the same call changes nothing.
TEST_F(GameControllerTest, ClearingRemovesPlacedUnitsEverywhereAndGivesTheGoldBack) {
  GameController* c = StartBattleScene();
  std::vector<Handle<GameObject>> units;
  for (int i = 0; i < 3; ++i) {
    PlaceUnit();
    units.emplace_back(GameModel::PlayerTroops.back()->gameObject());
  }
  GameModel::Gold = 10;
  c->ClearPlayerCharacters();
  // No frame runs between the call and this check, so the units must be gone at once.
  for (auto& u : units) EXPECT_FALSE(u);
  EXPECT_TRUE(GameModel::PlayerTroops.empty());
  EXPECT_TRUE(GameModel::PlayerAllUnits.empty());
  EXPECT_TRUE(GameModel::AllyAllUnits.empty());
  EXPECT_EQ(GameModel::Gold, 532);
  EXPECT_TRUE(log_.Contains(" GameModel.PlayerTroops = 0"));

  PlaceUnit();
  GameModel::AddEnemyTroop(test::MakeUnit("Enemy"));
  c->OnBattlePlay();
  c->ClearPlayerCharacters();  // only during set-up
  EXPECT_EQ(GameModel::PlayerTroops.size(), 1u);
}

// Sniper mode is refused during set-up and raises FPSMode once the battle runs. Going back
// restores the camera's height, depth and rotation but keeps its sideways position: from (5, 10,
// 10) it returns to (5, 28, -38).
TEST_F(GameControllerTest, ActionModesOnlyWhileTheBattleRunsAndTheBackButtonRestoresTheView) {
  GameController* c = StartBattleScene();
  GameObject* sniper = c->_sniperMode.get();
  c->OnButtonPremiumMode(PremiumModes::SniperMode);
  EXPECT_FALSE(GameModel::FPSMode);
  EXPECT_FALSE(sniper->activeSelf());

  PlaceUnit();
  GameModel::AddEnemyTroop(test::MakeUnit("Enemy"));
  c->OnBattlePlay();
  // Moves the clock off 0, so the start time compared below is a real value.
  engine_.RunFrames(2);
  Transform* cam = GameObject::FindWithTag("MainCamera")->transform();
  c->OnButtonPremiumMode(PremiumModes::SniperMode);
  EXPECT_TRUE(GameModel::FPSMode);
  EXPECT_TRUE(sniper->activeSelf());
  EXPECT_EQ(GameModel::FPSModeStartTime, Time::timeSinceLevelLoad());
  EXPECT_EQ(CameraAspect::CameraStartPos, glm::vec3(0, 28, -38));
  c->OnButtonPremiumMode(static_cast<int>(PremiumModes::RPGMode));  // as a button binds it
  EXPECT_TRUE(c->_rocketMode->activeSelf());

  cam->SetLocalPosition({5, 10, 10});
  cam->SetLocalEulerAngles({80, 20, 0});
  c->OnButtonBackToSpectatorMode();
  EXPECT_FALSE(GameModel::FPSMode);
  EXPECT_FALSE(sniper->activeSelf());
  EXPECT_TRUE(c->_rocketMode->activeSelf());  // the rocket mode keeps its state
  EXPECT_NEAR(glm::distance(cam->localPosition(), glm::vec3(5, 28, -38)), 0.f, 1e-4f);
  EXPECT_NEAR(glm::distance(cam->localEulerAngles(), glm::vec3(36.139f, 0, 0)), 0.f, 1e-3f);
}

// Healing works through a component added to the controller's own object, not through FPSMode. The
// back button removes it without waiting for a frame.
TEST_F(GameControllerTest, HealingModeLeavesTheAimFlagAndGoesWithTheBackButton) {
  GameController* c = StartBattleScene();
  PlaceUnit();
  GameModel::AddEnemyTroop(test::MakeUnit("Enemy"));
  c->OnBattlePlay();
  c->OnButtonPremiumMode(PremiumModes::HealingMode);
  EXPECT_FALSE(GameModel::FPSMode);
  ASSERT_NE(c->GetComponent<HealingBuffController>(), nullptr);
  c->OnButtonPremiumMode(PremiumModes::GrenadeMode);  // names no mode
  EXPECT_FALSE(GameModel::FPSMode);
  c->OnButtonBackToSpectatorMode();
  EXPECT_EQ(c->GetComponent<HealingBuffController>(), nullptr);
  EXPECT_TRUE(log_.Contains("OnButtonPremiumMode HealingMode"));
  EXPECT_TRUE(log_.Contains("OnButtonPremiumMode GrenadeMode"));
}

// Pistol mode raises IsInFPSMode and leaves FPSMode alone, so code that asks about one flag does
// not see the other. The player takes the pose of FPSWeaponStart, while the main camera's listener
// and the fog are off until the return.
TEST_F(GameControllerTest, FirstPersonModeBringsThePlayerAndItsPickupsAndTheBackButtonTakesThemAway) {
  GameController* c = StartBattleScene();
  PlaceUnit();
  GameModel::AddEnemyTroop(test::MakeUnit("Enemy"));
  c->OnBattlePlay();
  auto* listener = GameObject::FindWithTag("MainCamera")->GetComponent<AudioListener>();
  Transform* pickups = c->_pickupsRoot.get();

  c->OnButtonPremiumMode(PremiumModes::PistolMode);
  ASSERT_TRUE(c->PlayerFPS);
  EXPECT_NEAR(glm::distance(c->PlayerFPS->transform()->position(), glm::vec3(1, 2, -20)), 0.f, 1e-5f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(c->PlayerFPS->transform()->rotation(), c->_fpsWeaponStart->rotation())), 1.f, 1e-5f);
  EXPECT_TRUE(GameModel::IsInFPSMode);
  EXPECT_FALSE(GameModel::FPSMode);
  EXPECT_FALSE(listener->enabled());
  EXPECT_FALSE(c->_fog->activeSelf());
  EXPECT_TRUE(c->_fpsPickups->activeSelf());
  // One frame of 0.25 s covers that delay. The old pickups under the root are replaced, not added
  // to.
  engine_.Step();  // the pistol pickups come 0.1 s later
  EXPECT_EQ(CountNamed("OldPickup"), 0);
  EXPECT_EQ(CountNamed("PistolMode"), 1);
  ASSERT_EQ(pickups->childCount(), 1);
  EXPECT_EQ(pickups->GetChild(0)->gameObject()->name(), "PickupPistolAmmo");

  Handle<GameObject> player = c->PlayerFPS;
  c->OnButtonBackToSpectatorMode();
  EXPECT_FALSE(player);
  // The player is destroyed on the way back, but its interface is just hidden.
  EXPECT_FALSE(c->_rootUI->activeSelf());
  EXPECT_FALSE(GameModel::IsInFPSMode);
  EXPECT_TRUE(listener->enabled());
  EXPECT_TRUE(c->_fog->activeSelf());
  EXPECT_FALSE(c->_fpsPickups->activeSelf());
  EXPECT_EQ(CountNamed("PickupPistolAmmo"), 0);
}

// Overwrites the fixture's bare templates with ones that carry components, which must happen
// before the mode creates them. The interface has to be bound to this player's input to show its
// health of 100.
TEST_F(GameControllerTest, TheFirstPersonPlayersDeathReturnsOnceAndTheTouchInterfaceShowsItsHealth) {
  assets_.Write("resources/Game/AdvancedPlayerMobile.json", R"({"name": "AdvancedPlayerMobile", "components": [
    {"type": "FpsInput"}, {"type": "DamageReceiver"}, {"type": "FpsHud"},
    {"type": "FPSPlayer", "_damageHandler": ""}, {"type": "FPSReturnToSpectatorIfDead", "_damageHandler": ""}]})");
  assets_.Write("resources/Game/RootUI.json", R"({"name": "RootUI", "components": [
    {"type": "FpsInterfaceManager"}, {"type": "FpsTouchInterface", "healthText": "Health"}],
    "children": [{"name": "Health", "components": [{"type": "Text"}]}]})");
  GameController* c = StartBattleScene();
  PlaceUnit();
  GameModel::AddEnemyTroop(test::MakeUnit("Enemy"));
  c->OnBattlePlay();
  c->OnButtonPremiumMode(PremiumModes::PistolMode);
  engine_.Step();
  ASSERT_TRUE(FPSPlayer::Instance);
  ASSERT_TRUE(c->_fpsUImanager);
  EXPECT_EQ(c->_fpsUImanager->eventHandler.get(), c->PlayerFPS->GetComponent<FpsInput>());
  auto* health = c->_rootUI->GetComponentInChildren<Text>();
  EXPECT_EQ(health->text, "100");
  EXPECT_EQ(ActionModeReport::ModeName(), "pistol");

  // Health is set directly, with no damage event, so the return has to come from watching the
  // value. Four frames make exactly 1 s and the fifth goes beyond it.
  c->PlayerFPS->GetComponent<DamageReceiver>()->health = 0.f;
  for (int f = 0; f < 4; ++f) engine_.Step();  // 1 s without health is not yet more than 1 s
  EXPECT_TRUE(GameModel::IsInFPSMode);
  engine_.Step();
  EXPECT_FALSE(GameModel::IsInFPSMode);
  EXPECT_FALSE(FPSPlayer::Instance);
  EXPECT_FALSE(c->PlayerFPS);
  EXPECT_EQ(ActionModeReport::ModeName(), "none");
}

// A single battle goes through five modes, each paused, resumed and left again. The report must
// still name a mode after resuming, so a pause may not end one. Leaving each mode and stepping a
// frame keeps it from spilling into the next.
TEST_F(GameControllerTest, PauseAndResumeInsideEachModeKeepTheModeRunning) {
  GameController* c = StartBattleScene();
  PlaceUnit();
  GameModel::AddEnemyTroop(test::MakeUnit("Enemy"));
  c->OnBattlePlay();
  for (PremiumModes mode : {PremiumModes::SniperMode, PremiumModes::RPGMode, PremiumModes::AirstrikeMode,
                            PremiumModes::HealingMode, PremiumModes::PistolMode}) {
    c->OnButtonPremiumMode(mode);
    c->OnButtonPause();
    EXPECT_EQ(Time::timeScale(), 0.f) << PremiumModeName(mode);
    c->OnButtonResume();
    EXPECT_EQ(Time::timeScale(), 1.f) << PremiumModeName(mode);
    EXPECT_NE(ActionModeReport::ModeName(), "none") << PremiumModeName(mode);
    if (mode == PremiumModes::SniperMode) EXPECT_TRUE(c->_sniperMode->activeSelf());
    c->OnButtonBackToSpectatorMode();
    engine_.Step();
  }
}

}  // namespace
}  // namespace tv
