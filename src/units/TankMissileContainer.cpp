/*
 * Runs a tube through a two-state cycle. A launch command takes it from Ready to Empty and hides
 * the resting missile; Update then counts the reload time and returns it to Ready, which shows the
 * missile again. The launched projectile is a separate object that no longer depends on the tube.
 */
#include "units/TankMissileContainer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "units/Arrow.h"
#include "units/BaseCharacter.h"
#include "units/TankShell.h"

namespace tv {

TV_COMPONENT(TankMissileContainer, Component) {
  t.Field("_stationaryMissileRenderer", &TankMissileContainer::_stationaryMissileRenderer);
  t.Field("_launchPoint", &TankMissileContainer::_launchPoint);
  t.Field("_missilePrefab", &TankMissileContainer::_missilePrefab);
  t.Field("_timerMax", &TankMissileContainer::_timerMax);
  t.Field("_firingParticles", &TankMissileContainer::_firingParticles);
}

void TankMissileContainer::Start() {
  if (GameObject* fx = _firingParticles.get()) fx->SetActive(false);
  StartActionMissileReady();
}

void TankMissileContainer::Update() {
  if (_step == Step::Empty) ActionMissileEmpty();
}

void TankMissileContainer::StartActionMissileReady() {
  _step = Step::Ready;
  if (Renderer* r = _stationaryMissileRenderer.get()) r->SetEnabled(true);
}

void TankMissileContainer::ActionMissileEmpty() {
  _timer += Time::deltaTime();
  // The timer is not cleared here; the next launch does that.
  if (_timer > _timerMax) StartActionMissileReady();
}

void TankMissileContainer::LaunchMissileCommand(GameObject* sender, Transform* /*target*/) {
  if (_step != Step::Ready) return;  // reloading: ignored, not queued
  if (Renderer* r = _stationaryMissileRenderer.get()) r->SetEnabled(false);
  // The reload starts before the prefab and launch point are checked, so a tube lacking either
  // still goes Empty and waits, with no missile made and no shot counted.
  _timer = 0.f;
  _step = Step::Empty;
  if (GameObject* fx = _firingParticles.get()) fx->SetActive(true);
  Transform* launch = _launchPoint.get();
  if (!_missilePrefab || !launch) return;
  ++TankShell::Fired;
  // Made in the tube so that it points as the tube does, then set free where it stands.
  GameObject* missile = Instantiate(_missilePrefab, transform());
  Transform* m = missile->transform();
  m->SetPosition(launch->position());
  // The identity rotation is relative to the tube, so it must be set before the parent is removed.
  m->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  if (Arrow* arrow = missile->GetComponent<Arrow>()) {
    arrow->arrowOwner = sender;
    // The missile fights for the tank that launched it.
    const BaseCharacter* tank = sender ? sender->GetComponent<BaseCharacter>() : nullptr;
    // Without a sender, or with one that is no BaseCharacter, the arrow keeps the side it was made
    // with.
    if (tank) arrow->IsEnemy = tank->IsEnemy();
  }
  m->SetParent(nullptr, /*worldPositionStays=*/true);
  // The push is turned into world axes: an unrotated launch point gives (0, -200, 1700).
  if (Rigidbody* body = missile->GetComponent<Rigidbody>())
    body->AddForce(launch->TransformDirection(glm::vec3(0.f, LaunchForceY, LaunchForceZ)), ForceMode::Force);
}

}  // namespace tv
