/*
 * Splits a shot into an order and a delayed blast: OnFire stores target and side and schedules
 * LateFire, which reads them back when the delay ends. SetTarget feeds only the aiming component,
 * so the gun may point at one unit and fire at another.
 */
#include "units/AdditionalTurret.h"

#include <glm/geometric.hpp>

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "units/AISmoothLookAT.h"
#include "units/TankShell.h"
#include "units/TankUnit.h"

namespace tv {

TV_COMPONENT(AdditionalTurret, Component) {
  t.Field("_aiLookAt", &AdditionalTurret::_aiLookAt);
  t.Field("_frontPoint", &AdditionalTurret::_frontPoint);
  t.Field("_muzzleFlash", &AdditionalTurret::_muzzleFlash);
  t.Field("_explosionPath", &AdditionalTurret::_explosionPath);
  t.Method("LateFire", &AdditionalTurret::LateFire);
}

void AdditionalTurret::SetTarget(Transform* target) {
  if (AISmoothLookAT* aim = _aiLookAt.get()) aim->target = target;
}

void AdditionalTurret::OnFire(Transform* target, bool isEnemy) {
  _target = target;
  _isEnemy = isEnemy;
  Invoke("LateFire", Random::Range(0.f, MaxFireDelay));
}

void AdditionalTurret::LateFire() {
  // A target that went away during the delay cancels the shot, flash included.
  const Transform* target = _target.get();
  if (!target) return;
  if (!_aiLookAt) {
    const Transform* muzzle = _frontPoint.get();
    const glm::vec3 from = muzzle ? muzzle->position() : transform()->position();
    // Range is measured when the shot goes off, not when it was ordered; exactly 30 still fires.
    if (glm::distance(from, target->position()) > UnaimedRange) return;
  }
  TankUnitShared::SetEffect(_muzzleFlash.get(), true);
  TankShell::Blast(_explosionPath, target->position(), _isEnemy);
}

}  // namespace tv
