/*
 * Runs a weapon's magazine as a small state machine, with a member-function pointer holding the
 * step that Update calls. Shots count down to zero, which swaps the shoot button for the reload
 * button; pressing that starts a timed refill, whose end restores a full magazine and the shoot
 * button. The refill is the one step with work per frame; the other two are empty and wait for
 * button calls. Subclasses supply the refill rate and what a shot spawns.
 */
#include "ui/LauncherModeController.h"

#include "model/GameController.h"
#include "model/GameSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Slider.h"
#include "ui/ActionModeHits.h"
#include "ui/SniperRecoil.h"

namespace tv {

namespace {
void Show(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

TV_COMPONENT(LauncherModeController, Component) {
  t.Field("_bulletIcons", &LauncherModeController::_bulletIcons);
  t.Field("_buttonReload", &LauncherModeController::_buttonReload);
  t.Field("_reloadSlider", &LauncherModeController::_reloadSlider);
  t.Field("_buttonShoot", &LauncherModeController::_buttonShoot);
  t.Field("_rocket", &LauncherModeController::_rocket);
  t.Field("_rocketPos", &LauncherModeController::_rocketPos);
  t.Method("OnButtonShoot", &LauncherModeController::OnButtonShoot);
  t.Method("OnButtonReload", &LauncherModeController::OnButtonReload);
  t.Method("OnButtonBack", &LauncherModeController::OnButtonBack);
}
TV_COMPONENT(RocketModeController, LauncherModeController) {}
TV_COMPONENT(AirstrikeModeController, LauncherModeController) {}

// Compares the stored pointer with the known steps, so a new step needs its own line here or it
// reports "none".
const char* LauncherModeController::stateName() const {
  if (_action == &LauncherModeController::ActionReloadingProgress) return "ReloadingProgress";
  if (_action == &LauncherModeController::ActionShooting) return "Shooting";
  if (_action == &LauncherModeController::ActionNeedPressReload) return "NeedPressReload";
  return "none";
}

void LauncherModeController::Start() { StartShooting(); }

void LauncherModeController::Update() {
  if (_action) (this->*_action)();
}

// The magazine size is read from the icon list at each refill: five icons give five shots, and an
// empty list gives none, so the first press leads straight to the reload state.
void LauncherModeController::StartShooting() {
  _bulletCount = static_cast<int>(_bulletIcons.size());
  Show(_buttonReload, false);
  if (Slider* bar = _reloadSlider.get()) bar->gameObject()->SetActive(false);
  Show(_buttonShoot, true);
  ActionModeHits::ShowMagazine(_bulletIcons, _bulletCount);
  _action = &LauncherModeController::ActionShooting;
}

void LauncherModeController::StartNeedPressReload() {
  Show(_buttonReload, true);
  Show(_buttonShoot, false);
  _action = &LauncherModeController::ActionNeedPressReload;
}

void LauncherModeController::StartReloadingProgress() {
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayReload();
  _reloadProgress = 0.f;
  if (Slider* bar = _reloadSlider.get()) bar->gameObject()->SetActive(true);
  Show(_buttonReload, false);
  Show(_buttonShoot, false);
  _action = &LauncherModeController::ActionReloadingProgress;
}

void LauncherModeController::ActionReloadingProgress() {
  _reloadProgress += ReloadRate() * Time::deltaTime();
  if (Slider* bar = _reloadSlider.get()) bar->SetValue(_reloadProgress);
  // At 60 frames a second a rate of 2 adds about 0.033 per frame: 29 frames give about 0.967, and
  // the 30th passes the limit and ends the reload.
  if (_reloadProgress > ReloadDone) StartShooting();
}

void LauncherModeController::OnButtonReload() { StartReloadingProgress(); }

void LauncherModeController::OnButtonShoot() {
  GameSounds* sounds = GameSounds::Instance.get();
  if (_bulletCount < 1) {
    if (sounds) sounds->PlayDryFireSound();
  } else {
    --_bulletCount;
    gameObject()->AddComponent<SniperRecoil>();
    ActionModeHits::ShowMagazine(_bulletIcons, _bulletCount);
    if (sounds) sounds->PlayRocketLaunch();
    if (Transform* at = _rocketPos.get(); at && _rocket) Launch(at->position(), at->rotation());
  }
  // Tested after both branches: the last round (1 to 0) asks for a reload at once, and a press on
  // an empty magazine asks again.
  if (_bulletCount == 0) StartNeedPressReload();
}

void LauncherModeController::OnButtonBack() {
  if (GameController* c = GameController::Instance.get()) c->OnButtonBackToSpectatorMode();
}

void RocketModeController::Launch(const glm::vec3& position, const glm::quat& rotation) {
  Instantiate(_rocket, position, rotation);
}

void AirstrikeModeController::Launch(const glm::vec3& position, const glm::quat& rotation) {
  // Each rocket draws its own offset but keeps the launch point's height and rotation: from x =
  // 100 it starts at a whole step between 75 and 124.
  for (int i = 0; i < RocketsPerShot; ++i) {
    const int dx = Random::Range(-25, 25);
    const int dz = Random::Range(-25, 25);
    Instantiate(_rocket, position + glm::vec3(static_cast<float>(dx), 0.f, static_cast<float>(dz)), rotation);
  }
}

}  // namespace tv
