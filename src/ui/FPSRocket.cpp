/*
 * Steps the rocket forward each frame, then checks height, the ray ahead and flight time in that
 * order. The first two end in Explode, which creates the effects, hurts the nearby enemies and
 * removes the rocket; the time limit removes it without a burst. _exploded guards both Update and
 * Explode, so damage is dealt once.
 */
#include "ui/FPSRocket.h"

#include "model/GameFactory.h"
#include "model/GameSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "ui/ActionModeHits.h"
#include "ui/ActionModeReport.h"
#include "units/BaseCharacter.h"

namespace tv {

TV_COMPONENT(FPSRocket, Component) {}

void FPSRocket::Update() {
  if (_exploded) return;
  const float dt = Time::deltaTime();
  Transform* t = transform();
  t->SetPosition(t->position() + t->forward() * (Speed * dt));
  _flightTime += dt;
  if (t->position().y < BurstHeight) {
    Explode();
    return;  // one burst: the ray ahead is not cast for a rocket that has already burst
  }
  RaycastHit hit;
  // At 60 frames per second a step is 0.5, within the 1-unit ray. The rocket's own collider is
  // ruled out, or it could set itself off.
  if (Physics::Raycast(t->position(), t->forward(), hit, LookAhead) && hit.collider &&
      hit.collider->gameObject() != gameObject()) {
    Explode();
    return;
  }
  if (_flightTime > MaxFlightTime) Object::Destroy(gameObject());
}

void FPSRocket::Explode() {
  if (_exploded) return;
  _exploded = true;
  const glm::vec3 at = transform()->position();
  GameFactory::CreateGameObject("Game/Explosion2", at);
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayExplosion();
  for (BaseCharacter* unit : ActionModeHits::EnemiesNear(at, BlastRadius)) {
    // The full 150 is taken from each unit found, with no falloff by distance.
    unit->lives -= BlastDamage;
    ActionModeHits::HeadBonus(*unit, at);
    const glm::vec3 p = unit->transform()->position();
    // Blood appears at the unit's x and z but at the height of the burst.
    const glm::vec3 bloodAt(p.x, at.y, p.z);
    if (unit->BloodPrefab)
      Instantiate(unit->BloodPrefab, bloodAt, EulerToQuat({-90.f, 0.f, 0.f}));
    else
      ActionModeHits::CreateFlat("Game/BloodRedDarker", bloodAt);
    ++ActionModeReport::hurt;
  }
  Object::Destroy(gameObject());
}

}  // namespace tv
