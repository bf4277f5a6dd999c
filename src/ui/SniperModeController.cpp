/*
 * Runs the sniper mode's buttons around one cartridge count. A shot spends a cartridge, adds a
 * recoil component, updates the icons and casts a ray through the screen centre, whose hit height
 * decides between dust and damage. The count reaching zero swaps the shoot button for the reload
 * button, and reloading swaps them back.
 */
#include "ui/SniperModeController.h"

#include "model/GameController.h"
#include "model/GameFactory.h"
#include "model/GameSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "ui/ActionModeHits.h"
#include "ui/ActionModeReport.h"
#include "ui/SniperRecoil.h"
#include "units/Character.h"

namespace tv {

TV_COMPONENT(SniperModeController, Component) {
  t.Field("_bulletIcons", &SniperModeController::_bulletIcons);
  t.Field("_buttonReload", &SniperModeController::_buttonReload);
  t.Field("_buttonShoot", &SniperModeController::_buttonShoot);
  t.Method("OnButtonShoot", &SniperModeController::OnButtonShoot);
  t.Method("OnButtonReload", &SniperModeController::OnButtonReload);
  t.Method("OnButtonBack", &SniperModeController::OnButtonBack);
}

// The icon list sets the magazine size, so with no icons each press is a dry fire.
void SniperModeController::Start() { _bulletCount = static_cast<int>(_bulletIcons.size()); }

void SniperModeController::OnButtonShoot() {
  GameSounds* sounds = GameSounds::Instance.get();
  if (_bulletCount < 1) {
    if (sounds) sounds->PlayDryFireSound();
    // Offers the reload button here too, so an empty magazine never leaves the player stuck on the
    // shoot button.
    ShowButtonsAfterShot();
    return;
  }
  // The cartridge, kick and sound come before the ray test, so a shot that hits nothing within
  // Range costs the same.
  --_bulletCount;
  gameObject()->AddComponent<SniperRecoil>();
  if (sounds) sounds->PlaySniperRifleSound();
  ActionModeHits::ShowMagazine(_bulletIcons, _bulletCount);

  const Camera* cam = Camera::main();
  RaycastHit hit;
  const glm::vec3 centre(0.5f * Screen::width(), 0.5f * Screen::height(), 0.f);
  if (cam && Physics::Raycast(cam->ScreenPointToRay(centre), hit, Range) && hit.collider) {
    if (hit.point.y < GroundHitHeight) {
      if (GameObject* dust = ActionModeHits::CreateFlat("Game/GroundRockHit", hit.point)) {
        Transform* t = dust->transform();
        // Keeps the hit's x and z but fixes the height, so dust from hits at 1 and at 3 lies at
        // the same level.
        t->SetPosition({hit.point.x, EffectHeight, hit.point.z});
      }
    } else {
      for (BaseCharacter* unit : ActionModeHits::EnemiesNear(hit.point, HitRadius)) {
        if (!dynamic_cast<Character*>(unit)) continue;  // infantry only
        // Drawn inside the loop, so units caught by the same shot lose different amounts.
        unit->lives -= static_cast<float>(Random::Range(50, 150));
        ActionModeHits::HeadBonus(*unit, hit.point);
        const glm::vec3 p = unit->transform()->position();
        // The blood appears over the unit itself but at the height of the shot, which may have
        // landed up to HitRadius away.
        ActionModeHits::CreateFlat("Game/BloodRedDarker", {p.x, hit.point.y, p.z});
        ++ActionModeReport::hurt;
      }
    }
  }
  ShowButtonsAfterShot();
}

void SniperModeController::ShowButtonsAfterShot() {
  // Only the shot that empties the magazine changes the buttons; earlier ones leave them alone.
  if (_bulletCount != 0) return;
  if (_buttonReload) _buttonReload->SetActive(true);
  if (_buttonShoot) _buttonShoot->SetActive(false);
}

void SniperModeController::OnButtonReload() {
  _bulletCount = static_cast<int>(_bulletIcons.size());
  if (_buttonReload) _buttonReload->SetActive(false);
  ActionModeHits::ShowMagazine(_bulletIcons, _bulletCount);
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayReload();
  if (_buttonShoot) _buttonShoot->SetActive(true);
}

void SniperModeController::OnButtonBack() {
  if (GameController* c = GameController::Instance.get()) c->OnButtonBackToSpectatorMode();
}

}  // namespace tv
