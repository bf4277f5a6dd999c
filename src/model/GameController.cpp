// GameController: start sequence, steps, the battle button, victory and defeat, pause, clearing and reload.
// The action modes are in GameControllerModes.cpp.
#include "model/GameController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "model/Manager.h"
#include "model/UnitsRegistry.h"
#include "services/AnalyticsIntegration.h"
#include "services/InterstitialIntegration.h"
#include "services/NotificationIntegration.h"
#include "ui/ObstacleGeneratorRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunReport.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/fps/DamageReceiver.h"
#include "ui/ActionModeReport.h"
#include "ui/FormationButtonsVisuals.h"
#include "ui/GameUI.h"
#include "ui/Inertia.h"
#include "ui/MoveCamera.h"
#include "ui/PinchZoom.h"
#include "units/BattleRunReport.h"

namespace tv {

namespace {
// Longer than the 0.1 s within which EnemySpawnPoint schedules its units, so that the attack order
// goes out when they are on the field.
constexpr float kFightOrderDelay = 0.22f;
// Must stay below both reload delays, or the scene would reload before the result is shown. As
// set, the victory panel has 3 s on screen and the defeat panel 0.5 s.
constexpr float kResultUIDelay = 2.f;
constexpr float kReloadAfterWin = 5.f;
constexpr float kReloadAfterLoss = 2.5f;

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

void SetActive(const Handle<GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

// The enemy army of the stored level: its own up to MaxLevel - 1, then one of 22 to 25 (chances 1/8, 1/2, 1/4, 1/8).
int PickEnemyArmy(int level) {
  if (level < GameModel::MaxLevel) return std::max(level, 0);  // a damaged negative level must still name an army
  if (Random::value() > 0.5f) return 23;
  if (Random::value() > 0.5f) return 24;
  if (Random::value() > 0.5f) return 25;
  return 22;
}

// The allied army: 0 up to level 6; above it each further army takes a won draw and a higher level band.
int PickAllyArmy(int level) {
  if (level <= 6) return 0;
  // The draws are chained, so each further army is half as likely. Levels 7 to 10 give army 0 or 1
  // evenly; levels 11 to 15 give 0 half the time and 1 or 2 a quarter each; from level 16 on, army
  // 2 and army 3 get an eighth each.
  if (!(Random::value() > 0.5f)) return 0;
  if (level <= 10) return 1;
  if (!(Random::value() > 0.5f)) return 1;
  if (level <= 15) return 2;
  return Random::value() > 0.5f ? 3 : 2;
}
}  // namespace

// ---- start and frame ---------------------------------------------------------------------------------------------

void GameController::Start() {
  BattleRunReport::StartBattle(BattleRunReport::Battle::Formation);
  UnitsRegistry::Reinit();
  GameModel::IsInFPSMode = false;
  // The difficulty is drawn once, with even chances, and marked as set; later starts skip the draw
  // and read the same value back below.
  if (!GameModel::EasyModeSet()) {
    GameModel::SetEasyModePrefs(Random::value() > 0.5f);
    GameModel::SetEasyModeSet(true);
  }
  GameModel::EasyMode = GameModel::EasyModePrefs();
  GameModel::SetAddedFeatures(false);
  if (!_loggedAppStart) {
    AnalyticsIntegration::LogEvent(std::string("Start App EASYMODE:") + TrueFalse(GameModel::EasyMode));
    _loggedAppStart = true;
  }
  AnalyticsIntegration::LogEvent(std::string("Start Level EASYMODE:") + TrueFalse(GameModel::EasyMode));
  Instance = this;
  // OnButtonPause sets the scale to 0 and OnRestart does not put it back, so a restart from the
  // pause panel depends on this line to get the game moving again.
  Time::SetTimeScale(1.f);
  GameModel::InitGame();
  // A castle battle lost or won earlier in the run must not block placement in this one.
  Manager::gameOver = false;
  Manager::victory = false;
  AnalyticsIntegration::Init();
  UnitsRegistry::Init();
  StartActionSetupFormation();
  GameModel::OnStartInvoke();
  Screen::sleepTimeout = Screen::NeverSleep;
  SetActive(_fpsPickups, false);
  SetActive(_fpsAdditionalMountains, false);
  Invoke("SetNewFeaturesImg", 0.01f);
  if (auto* obstacles = ObstacleGeneratorRoot::Instance.get()) obstacles->DisableFpsElements();
  ActionModeReport::Leave();
  // The first-person weapons' hits on units, for the run's report.
  DamageReceiver::OnRelayedHit.Add(this, [](GameObject*, float) { ++ActionModeReport::hurt; });
}

void GameController::Update() {
  // `_action` points to the member function that is the current step, so changing step means
  // changing this pointer. Null leaves the frame without a step.
  if (_action) (this->*_action)();
}

// Compares the step pointer with the known steps. A step that has no line here is reported as
// "none", just like having no step at all.
std::string_view GameController::currentStepName() const {
  if (_action == &GameController::ActionSetupFormation) return "ActionSetupFormation";
  if (_action == &GameController::ActionGame) return "ActionGame";
  if (_action == &GameController::ActionGameWin) return "ActionGameWin";
  if (_action == &GameController::ActionGameOver) return "ActionGameOver";
  return "none";
}

void GameController::SetNewFeaturesImg() {
  if (auto* ui = GameUI::Instance.get()) SetActive(ui->NewFeaturesImg, false);
}

// ---- set-up and the battle button ----------------------------------------------------------------------------------

void GameController::ActionSetupFormation() {
  if (auto* ui = GameUI::Instance.get()) ui->UpdateGold();
}

void GameController::OnBattlePlay() {
  if (_action != &GameController::ActionSetupFormation) return;  // a second press would bring a second army
  if (auto* ui = GameUI::Instance.get()) ui->SetBlackLoadingTemp();
  if (auto* zoom = PinchZoom::Instance.get()) zoom->SetEnabled(true);
  // Returns before any army is created and leaves the set-up step current, so the player can place
  // units and press again.
  if (GameModel::PlayerTroops.empty()) {
    NotificationIntegration::ShowNotification(NoticeTitle, NoTroopsText, "Okey!");
    return;
  }
  const int level = GameModel::Level();
  const int enemyArmy = PickEnemyArmy(level);
  // The number is part of the template name: a stored level of 3 loads
  // "EnemyArmies/EnemyArmyLevel3" and, being no higher than 6, "AllyArmies/AllyArmy0" below.
  GameFactory::CreateGameObject("EnemyArmies/EnemyArmyLevel" + std::to_string(enemyArmy), glm::vec3(0.f));
  const int allyArmy = PickAllyArmy(level);
  GameFactory::CreateGameObject("AllyArmies/AllyArmy" + std::to_string(allyArmy), glm::vec3(0.f));
  if (auto* ui = GameUI::Instance.get()) ui->SetBattleUI();
  if (auto* grid = FormationButtonsVisuals::Instance.get()) grid->HideButtons();
  Invoke("SetFightOrder", kFightOrderDelay);
  SetCameraControls(true);
  SoundsAtBattleStart = AudioSource::clipsStarted;
  // Leaving the set-up step is what makes OnBattlePlay ignore further presses and
  // ClearPlayerCharacters do nothing from now on.
  StartActionGame();
}

void GameController::SetFightOrder() {
  GameModel::OnPlayerSelectAttackInvoke();
  GameModel::OnOpponentSelectAttackInvoke();
}

// ---- the battle, victory and defeat ----------------------------------------------------------------------------------

void GameController::ActionGame() {
  _gameTime += Time::deltaTime();
  // The outcome is not judged in the first second. The enemy units come from delayed calls, so
  // EnemyTroops can still be empty right after the armies are created, and that would count as a
  // win.
  if (_gameTime <= 1.f) return;
  _game1secPassed = true;
  const bool editorWin = Application::isEditor() && Input::GetKeyDown(KeyCode::V);
  // Victory is tested first, so when both sides are empty in the same frame the player wins. In
  // the editor the V key forces a win.
  if (GameModel::EnemyTroops.empty() || editorWin)
    SetPlayerWin();
  else if (GameModel::PlayerTroops.empty())
    SetYouLost();
}

// Runs once per battle, since the step change at its end stops ActionGame from testing again. The
// panel and the reload follow as delayed calls, while the level is raised at once, so the reloaded
// scene already reads the new one.
void GameController::SetPlayerWin() {
  GameModel::OnPlayerWinInvoke();
  Invoke("SetVictoryUI", kResultUIDelay);
  GameModel::OnPlayerSelectIdleInvoke();
  Invoke("ReloadLevel", kReloadAfterWin);
  InterstitialIntegration::AllowShowInterstitial = true;
  const int level = GameModel::Level();
  // Stays at INT_MAX once there, because adding 1 would overflow a signed int, which is undefined.
  const int newLevel = level < INT_MAX ? level + 1 : level;
  GameModel::SetLevel(newLevel);
  // Groups levels by tens for the event name: a new level of 37 gives 3 and the name ends in "30",
  // while a new level of 5 gives "00".
  const int tens = static_cast<int>(std::floor(newLevel / 10.0));
  AnalyticsIntegration::LogEvent("Level_By10 OLD " + std::to_string(tens) + "0");
  StartActionGameWin();
}

void GameController::SetVictoryUI() {
  if (auto* sounds = GameSounds::Instance.get()) sounds->PlayVictorySound();
  if (auto* ui = GameUI::Instance.get()) ui->SetVictoryUI();
}

// Unlike SetPlayerWin this leaves the stored level alone, so the reload brings the same level
// again. It is also bound by name below, so it can be called from outside ActionGame.
void GameController::SetYouLost() {
  Time::SetTimeScale(1.f);
  InterstitialIntegration::AllowShowInterstitial = true;
  Invoke("SetYouLostUI", kResultUIDelay);
  Invoke("ReloadLevel", kReloadAfterLoss);
  GameModel::OnOpponentSelectIdleInvoke();
  StartActionGameOver();
}

void GameController::SetYouLostUI() {
  if (auto* ui = GameUI::Instance.get()) ui->SetYouLostUI();
}

// Reached by a delayed call after a win or a loss and directly from OnRestart. CreateMusic puts
// the music under its own object whenever its scene starts, so it has to be detached again before
// each load.
void GameController::ReloadLevel() {
  // A top-level object can outlive the load (the music keeps itself alive), so the next battle finds it by name.
  if (GameObject* music = GameObject::Find("Music")) music->transform()->SetParent(nullptr);
  SceneManager::LoadScene("Game");
}

void GameController::OnRestart() {
  if (auto* ui = GameUI::Instance.get()) ui->SetBlackOverlay();
  ReloadLevel();
}

// ---- pause, resume and clearing ------------------------------------------------------------------------------------

void GameController::SetCameraControls(bool enabled) {
  // Each handle is tested on its own, so a scene may set just one of the two.
  if (auto* inertia = _inertia.get()) inertia->SetEnabled(enabled);
  if (auto* move = _moveCamera.get()) move->SetEnabled(enabled);
}

// Whatever is switched off here has to be switched back on in OnButtonResume: the time scale, the
// camera controls, the panels and the pinch zoom.
void GameController::OnButtonPause() {
  Time::SetTimeScale(0.f);
  SetCameraControls(false);
  if (auto* ui = GameUI::Instance.get()) ui->SetPausedUI();
  if (auto* zoom = PinchZoom::Instance.get()) zoom->SetEnabled(false);
}

void GameController::OnButtonResume() {
  Time::SetTimeScale(1.f);
  SetCameraControls(true);
  // The panels of before the pause come back: inside an action mode the battle panel alone would leave the mode
  // running with no panel and no way back.
  if (auto* ui = GameUI::Instance.get()) ui->SetResumedUI();
  if (auto* zoom = PinchZoom::Instance.get()) zoom->SetEnabled(true);
}

void GameController::ClearPlayerCharacters() {
  if (_action != &GameController::ActionSetupFormation) return;  // the battle's own units are not the player's to clear
  auto& troops = GameModel::PlayerTroops;
  // Walks backwards because entries leave the list during the loop: removing entry 2 of three does
  // not move entries 0 and 1, which are still to come. The test happens before the decrement, so
  // an empty list never enters the body and the unsigned index is never used after wrapping.
  for (size_t i = troops.size(); i-- > 0;) {
    if (Transform* node = troops[i].get()) {
      // Out of every list, not only the troops: a cleared unit must not linger as a target.
      GameModel::RegisterPlayerTroopDeath(node);
      // Comes after the unregistering, which still needs the live transform.
      Object::Destroy(node->gameObject());
    } else {
      // An entry whose unit is already gone has no transform to unregister, so it is erased
      // directly.
      troops.erase(troops.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Buttons and gold are reset together with the list, so the player starts the formation over
  // with the full budget and every placement button back in its initial state.
  if (auto* grid = FormationButtonsVisuals::Instance.get()) grid->RestartButtons();
  GameModel::ResetGold();
  Debug::Log(" GameModel.PlayerTroops = " + std::to_string(GameModel::PlayerTroops.size()));
}

// The strings are the names by which delayed calls and bindings find the methods. ReloadLevel,
// SetFightOrder, SetVictoryUI, SetYouLostUI and SetNewFeaturesImg are passed to Invoke above, so
// renaming one here means renaming it there too.
TV_COMPONENT(GameController, Component) {
  t.Field("_inertia", &GameController::_inertia);
  t.Field("_moveCamera", &GameController::_moveCamera);
  t.Field("_sniperMode", &GameController::_sniperMode);
  t.Field("_airstrikeMode", &GameController::_airstrikeMode);
  t.Field("_rocketMode", &GameController::_rocketMode);
  t.Field("CameraCenter", &GameController::CameraCenter);
  t.Field("_fpsWeaponStart", &GameController::_fpsWeaponStart);
  t.Field("_pickupsRoot", &GameController::_pickupsRoot);
  t.Field("_fog", &GameController::_fog);
  t.Field("_fpsPickups", &GameController::_fpsPickups);
  t.Field("_fpsAdditionalMountains", &GameController::_fpsAdditionalMountains);

  t.Method("OnBattlePlay", &GameController::OnBattlePlay);
  t.Method("OnButtonPause", &GameController::OnButtonPause);
  t.Method("OnButtonResume", &GameController::OnButtonResume);
  t.Method("OnRestart", &GameController::OnRestart);
  t.Method("ClearPlayerCharacters", &GameController::ClearPlayerCharacters);
  // The cast picks the overload that takes an int; the bare name would not say which one to bind.
  t.Method("OnButtonPremiumMode", static_cast<void (GameController::*)(int)>(&GameController::OnButtonPremiumMode));
  t.Method("OnButtonBackToSpectatorMode", &GameController::OnButtonBackToSpectatorMode);
  t.Method("SetYouLost", &GameController::SetYouLost);
  t.Method("ReloadLevel", &GameController::ReloadLevel);
  t.Method("SetFightOrder", &GameController::SetFightOrder);
  t.Method("SetVictoryUI", &GameController::SetVictoryUI);
  t.Method("SetYouLostUI", &GameController::SetYouLostUI);
  t.Method("SetNewFeaturesImg", &GameController::SetNewFeaturesImg);
  t.Method("LateSetWeaponPistol", &GameController::LateSetWeaponPistol);
}

// The handle may be null when the report is written, for instance in a scene without this
// controller; the step then reads "none".
TV_RUN_REPORT(30, "step", [] {
  const GameController* c = GameController::Instance.get();
  return std::string(c ? c->currentStepName() : "none");
});

}  // namespace tv
