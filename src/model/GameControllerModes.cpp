// GameController: entering and leaving the action modes (rockets, sniper, airstrike, healing, first-person soldier).
#include <vector>

#include "model/GameController.h"
#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "ui/ObstacleGeneratorRoot.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/fps/FpsHud.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsInterfaceManager.h"
#include "platform/fps/FpsTouchInterface.h"
#include "platform/render/Camera.h"
#include "ui/ActionModeReport.h"
#include "ui/CameraAspect.h"
#include "ui/GameUI.h"
#include "ui/HealingBuffController.h"

namespace tv {

namespace {
// The spectator view the back button returns to.
constexpr glm::vec3 kSpectatorAngles{36.139f, 0.f, 0.f};
constexpr float kSpectatorFieldOfView = 60.f;

// Looks the camera up by its tag on each call and keeps no pointer. When no object carries the tag
// the result is null, and the callers leave out their camera step.
Transform* MainCameraTransform() {
  GameObject* cam = GameObject::FindWithTag("MainCamera");
  return cam ? cam->transform() : nullptr;
}

// Touches only the listener component; the camera object and its view keep running. Without a
// camera or a listener it does nothing.
void SetMainCameraListener(bool enabled) {
  if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
    if (auto* listener = cam->GetComponent<AudioListener>()) listener->SetEnabled(enabled);
}

// Destroys the direct children's objects and keeps the parent for the next visit. A null parent is
// accepted because callers pass the result of a handle's get().
void DestroyChildren(Transform* parent) {
  if (!parent) return;
  std::vector<Transform*> children = parent->children();  // Destroy detaches at the end of the frame; copy anyway
  for (Transform* child : children) Object::Destroy(child->gameObject());
}

// Decides whether OnButtonPremiumMode reports the entry. It must list the same modes as the switch
// there: a mode added only to that switch would start without ActionModeReport::Enter being
// called.
bool IsActionMode(PremiumModes mode) {
  switch (mode) {
    case PremiumModes::PistolMode:
    case PremiumModes::RPGMode:
    case PremiumModes::SniperMode:
    case PremiumModes::HealingMode:
    case PremiumModes::AirstrikeMode: return true;
    default: return false;
  }
}

void DestroyIfAlive(const Handle<GameObject>& go) {
  if (GameObject* g = go.get()) Object::Destroy(g);
}
}  // namespace

void GameController::OnButtonPremiumMode(PremiumModes mode) {
  if (_action != &GameController::ActionGame) return;  // the modes exist only while the battle runs
  Debug::Log("OnButtonPremiumMode " + PremiumModeName(mode));
  // Saved before any mode starts, because OnButtonBackToSpectatorMode puts y and z back from it.
  if (Transform* cam = MainCameraTransform()) CameraAspect::CameraStartPos = cam->localPosition();
  if (IsActionMode(mode)) ActionModeReport::Enter(mode);
  switch (mode) {
    case PremiumModes::PistolMode: StartFirstPersonMode(); break;
    case PremiumModes::RPGMode:
    case PremiumModes::SniperMode:
    case PremiumModes::AirstrikeMode: StartAimMode(mode); break;
    case PremiumModes::HealingMode:
      if (auto* ui = GameUI::Instance.get()) ui->SetHealingBuffMode();
      // The component sits on the controller's own object; the handle is kept so that leaving the
      // mode can destroy just this component.
      _healingBuffController = gameObject()->AddComponent<HealingBuffController>();
      break;
    default: break;  // RifleMode, MeleeMode and GrenadeMode name no mode
  }
}

// Shows the mode's interface, then activates its scene object. The default branch is the
// airstrike, the one remaining mode that OnButtonPremiumMode sends here.
void GameController::StartAimMode(PremiumModes mode) {
  GameUI* ui = GameUI::Instance.get();
  switch (mode) {
    case PremiumModes::RPGMode:
      if (ui) ui->SetRocketMode();
      if (_rocketMode) _rocketMode->SetActive(true);
      break;
    case PremiumModes::SniperMode:
      if (ui) ui->SetSniperMode();
      if (_sniperMode) _sniperMode->SetActive(true);
      break;
    default:
      if (ui) ui->SetAirstrikeMode();
      if (_airstrikeMode) _airstrikeMode->SetActive(true);
      break;
  }
  // Shared by all three aiming modes. The start time counts from the scene load, so compare it
  // only with times on that same clock.
  GameModel::FPSMode = true;
  GameModel::FPSModeStartTime = Time::timeSinceLevelLoad();
}

void GameController::StartFirstPersonMode() {
  Debug::Log("PistolMode!!");
  DestroyIfAlive(PlayerFPS);
  // Leaving the mode only deactivates this interface, so the one from an earlier visit can still
  // exist here and has to go before a new one is made.
  DestroyIfAlive(_rootUI);
  if (auto* obstacles = ObstacleGeneratorRoot::Instance.get()) obstacles->EnableFpsElements();
  SetMainCameraListener(false);  // the first-person player brings its own
  if (auto* ui = GameUI::Instance.get()) ui->SetNoUIMode();
  Transform* start = _fpsWeaponStart.get();
  PlayerFPS = GameFactory::CreateGameObject("Game/AdvancedPlayerMobile", start ? start->position() : glm::vec3(0.f));
  // The two-argument factory call creates the player unrotated, so the start point's rotation is
  // applied afterwards. Without a start point the player stands unrotated at the origin.
  if (PlayerFPS && start) PlayerFPS->transform()->SetRotation(start->rotation());
  _rootUI = GameFactory::CreateGameObject("Game/RootUI", glm::vec3(0.f));
  // Needs both new objects, since it searches each of them for the components it connects.
  HandOverToTouchInterface();
  if (_fog) _fog->SetActive(false);
  if (_fpsPickups) _fpsPickups->SetActive(true);
  if (_fpsAdditionalMountains) _fpsAdditionalMountains->SetActive(true);
  GameModel::IsInFPSMode = true;
  _powerUps = GameFactory::CreateGameObject("Game/ObstaclesGeneratorPickups", glm::vec3(0.f));
  // The call is made by name, so this string must change together with the method's name.
  Invoke("LateSetWeaponPistol", 0.1f);
}

// The touch interface shows the player's health and ammunition in its text fields and drives the player's events.
void GameController::HandOverToTouchInterface() {
  GameObject* root = _rootUI.get();
  GameObject* player = PlayerFPS.get();
  // Both handles are assigned before the player check, so they describe the current interface, or
  // are null, even when no player was created.
  _mobileFPSUI = root ? root->GetComponentInChildren<FpsTouchInterface>(true) : nullptr;
  _fpsUImanager = root ? root->GetComponentInChildren<FpsInterfaceManager>(true) : nullptr;
  if (!player) return;
  if (FpsTouchInterface* touch = _mobileFPSUI.get()) touch->SetHud(player->GetComponentInChildren<FpsHud>(true));
  if (FpsInterfaceManager* manager = _fpsUImanager.get()) manager->SetEventHandler(player->GetComponent<FpsInput>());
}

void GameController::LateSetWeaponPistol() {
  // Comes before the player check, so old ammunition is cleared even when there is no player to
  // equip.
  DestroyChildren(_pickupsRoot.get());
  GameObject* player = PlayerFPS.get();
  if (!player) return;  // left the mode within 0.1 s, or the player's template is missing
  const glm::vec3 at = player->transform()->position();
  // The mode's name is part of the resource path, so PremiumModeName and the template's name have
  // to agree.
  GameFactory::CreateGameObject("WeaponPickups/" + PremiumModeName(PremiumModes::PistolMode), at);
  GameObject* ammo = GameFactory::CreateGameObject("WeaponPickups/PickupPistolAmmo", at);
  // Under this parent the ammunition is found by the next DestroyChildren call, here or on leaving
  // the mode.
  if (ammo && _pickupsRoot) ammo->transform()->SetParent(_pickupsRoot.get());
}

// Undoes every mode without asking which one ran, so each step has to tolerate objects that were
// never created or are already gone.
void GameController::OnButtonBackToSpectatorMode() {
  DestroyChildren(_pickupsRoot.get());
  if (auto* obstacles = ObstacleGeneratorRoot::Instance.get()) obstacles->DisableFpsElements();
  if (_fpsPickups) _fpsPickups->SetActive(false);
  if (_fog) _fog->SetActive(true);
  // Switched off now because Destroy, called further down, takes effect only at the end of the
  // frame.
  if (PlayerFPS) PlayerFPS->SetActive(false);
  if (_rootUI) _rootUI->SetActive(false);
  GameUI* ui = GameUI::Instance.get();
  if (ui) ui->ReturnToBattleUI();
  GameModel::IsInFPSMode = false;
  DestroyIfAlive(_powerUps);
  DestroyIfAlive(PlayerFPS);
  GameModel::FPSMode = false;
  if (ui) ui->SetBattleUI();
  // The rocket and airstrike objects stay active once entered: their controllers keep their state.
  if (_sniperMode) _sniperMode->SetActive(false);
  if (_fpsAdditionalMountains) _fpsAdditionalMountains->SetActive(false);
  if (ui) {
    ui->HideHealingBuffMode();
    ui->ActivatePremiumButtons();
  }
  if (Transform* cam = MainCameraTransform()) {
    cam->SetLocalEulerAngles(kSpectatorAngles);
    const glm::vec3 p = cam->localPosition();
    // Keeps the sideways position and restores the other two. With (2, 10, -8) saved on entry and
    // x at 5 now, the camera ends at (5, 10, -8).
    cam->SetLocalPosition({p.x, CameraAspect::CameraStartPos.y, CameraAspect::CameraStartPos.z});
    if (auto* view = cam->gameObject()->GetComponent<Camera>()) view->fieldOfView = kSpectatorFieldOfView;
  }
  // Follows the player's deactivation, so that the player's listener and the camera's are not
  // active together.
  SetMainCameraListener(true);
  if (auto* healing = _healingBuffController.get()) Object::Destroy(healing);
  ActionModeReport::Leave();
}

}  // namespace tv
