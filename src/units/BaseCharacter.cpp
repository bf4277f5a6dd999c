/*
 * Passes the engine's callbacks on to the hooks each unit kind overrides, and does the shared work
 * on lives, health bar and targets. Damage lowers lives and then calls OnRecieveDamage; it neither
 * tests for death nor redraws the bar, so both are left to the kind. The finders scan the opposing
 * side's list, store their choice in the target handles and report a newly chosen unit through
 * SetNewOpponent.
 */
#include "units/BaseCharacter.h"

#include <algorithm>
#include <limits>

#include "model/UnitColors.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/fps/DamageReceiver.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "units/UnitNav.h"
#include "units/FPSPlayer.h"

namespace tv {

TV_COMPONENT(BaseCharacter, Component) {
  t.Field("UnitType", &BaseCharacter::UnitType);
  t.Field("lives", &BaseCharacter::lives);
  t.Field("startLives", &BaseCharacter::startLives);
  t.Field("agent", &BaseCharacter::agent);
  t.Field("health", &BaseCharacter::health);
  t.Field("healthbar", &BaseCharacter::healthbar);
  t.Field("selectedObject", &BaseCharacter::selectedObject);
  t.Field("IsTank", &BaseCharacter::IsTank);
  t.Field("BloodPrefab", &BaseCharacter::BloodPrefab);
  t.Method("Damage", &BaseCharacter::Damage);
  t.Method("RestoreHealth", &BaseCharacter::RestoreHealth);
  t.Method("CreateBloodFx", &BaseCharacter::CreateBloodFx);
}

void BaseCharacter::Start() {
  // The first-person weapons hit receivers; this one hands their hits to the reflected "Damage".
  if (!GetComponent<DamageReceiver>()) gameObject()->AddComponent<DamageReceiver>()->relayMethod = "Damage";
  // Runs last, so a kind's OnStart already finds the damage receiver in place.
  OnStart();
}

void BaseCharacter::Update() { OnUpdate(); }
void BaseCharacter::OnEnable() { OnEnableBaseCharacter(); }
void BaseCharacter::OnDisable() { OnDisableBaseCharacter(); }

void BaseCharacter::Damage(float amount) {
  lives -= amount;
  OnRecieveDamage();
}

void BaseCharacter::GrenadeDamage(float amount) {
  lives -= amount;
  // The limit is 1, not 0: a blast of 9.5 on 10 lives leaves 0.5 and counts. The flag is set
  // before the hook so that OnRecieveDamage can read it.
  if (lives < 1.f) _grenadeDeath = true;
  OnRecieveDamage();
}

void BaseCharacter::RestoreHealth() {
  // The draw is added to the current lives: at 40 of 100 it gives 40 to 100, so the unit ends
  // between 90 and 100. From 45 upwards it is always healed fully.
  const float r = Random::Range(lives, startLives);
  lives = std::min(startLives, lives + r + 10.f);
  UpdateHealthBar();
}

void BaseCharacter::UpdateHealthBar() {
  if (lives == startLives) return;  // an untouched unit shows no bar
  if (GameObject* h = health.get()) h->SetActive(true);
  _healthBarValue = lives;
  _healthBarColor = _isEnemy ? Color(1.f, 0.f, 0.f, 1.f) : Color(0.f, 1.f, 1.f, 1.f);
  DrawHealthBar();
}

void BaseCharacter::DrawHealthBar() {
  GameObject* bar = healthbar.get();
  if (!bar) return;
  // The bar is a flat fill whose width follows the value, anchored at its left end.
  Transform* t = bar->transform();
  // Measured once, because the code below overwrites both scale and position; measuring again
  // would shrink the bar with every draw. A width of 2 centred at 0 gives a left end of -1; at
  // half lives the bar is 1 wide and centred at -0.5.
  if (_healthBarFullWidth < 0.f) {
    _healthBarFullWidth = t->localScale().x;
    _healthBarLeft = t->localPosition().x - 0.5f * _healthBarFullWidth;
  }
  // Lives may lie below 0, since damage does not clamp them; the clamp keeps the width from
  // turning negative, and a startLives of 0 draws an empty bar instead of dividing by zero.
  const float fill = startLives > 0.f ? std::clamp(lives / startLives, 0.f, 1.f) : 0.f;
  glm::vec3 scale = t->localScale();
  scale.x = _healthBarFullWidth * fill;
  t->SetLocalScale(scale);
  glm::vec3 p = t->localPosition();
  p.x = _healthBarLeft + 0.5f * scale.x;
  t->SetLocalPosition(p);
  if (Renderer* r = bar->GetComponent<Renderer>()) r->material()->color = _healthBarColor;
}

void BaseCharacter::CreateBloodFx() {
  if (!BloodPrefab) return;
  Transform* t = transform();
  Instantiate(BloodPrefab, t->position() + glm::vec3(0.f, 2.f, 0.f), t->rotation());
}

bool BaseCharacter::KeepsCurrentTarget(const glm::vec3& self) const {
  const Transform* target = currentTarget.get();
  return target && glm::distance(self, target->position()) <= StickyTargetDistance;
}

// Expects the distance left over from a finished scan; if that found no unit it is infinite, and
// the player is taken at any distance.
void BaseCharacter::TargetFpsPlayerIfNearer(const glm::vec3& self, float nearest) {
  if (!_isEnemy) return;
  FPSPlayer* player = FPSPlayer::Instance.get();
  if (!player) return;
  if (glm::distance(self, player->transform()->position()) < nearest && !KeepsCurrentTarget(self)) {
    currentTarget = player->transform();
    _targetIsFpsPlayer = true;
  }
}

void BaseCharacter::findCurrentOpponent() {
  _targetIsFpsPlayer = false;
  const glm::vec3 self = transform()->position();
  float nearest = std::numeric_limits<float>::infinity();
  for (const Handle<GameObject>& entry : OpponentList()) {
    GameObject* go = entry.get();
    if (!go) continue;
    Transform* t = go->transform();
    const float d = glm::distance(self, t->position());
    if (!(d < nearest)) continue;  // ties keep the earlier entry
    // Lowered even when the current target is kept, so the player must still beat the truly
    // nearest unit. With no target yet and units at 10, 1.5 and 1 in list order, the first two are
    // taken in turn and the last is refused, because 1.5 is already within the sticky distance.
    nearest = d;
    // Tested against the target as it stands now: one picked earlier in this scan counts too.
    if (KeepsCurrentTarget(self)) continue;
    _distOpponent = d;
    currentTarget = t;
    SetNewOpponent(t);
  }
  TargetFpsPlayerIfNearer(self, nearest);
}

void BaseCharacter::findCurrentOpponentTank() {
  _targetIsFpsPlayer = false;
  const glm::vec3 self = transform()->position();
  float nearestFar = std::numeric_limits<float>::infinity();
  float nearestNear = std::numeric_limits<float>::infinity();
  for (const Handle<GameObject>& entry : OpponentList()) {
    GameObject* go = entry.get();
    if (!go) continue;
    Transform* t = go->transform();
    const float d = glm::distance(self, t->position());
    // Units at 40, 18, 12 and 9 give 18 as far and 9 as near target, with SetNewOpponent called
    // for 40 and 18 only. A unit at exactly 15 fits neither range.
    if (d < nearestFar && d > TankNearFarDistance) {
      currentTargetTankFar = t;
      SetNewOpponent(t);
      nearestFar = d;
    } else if (d < nearestNear && d < TankNearFarDistance) {
      currentTargetTankNear = t;
      nearestNear = d;
    }
  }
  // Only near units compete with the player here: if all stand beyond 15, the distance passed is
  // still infinite.
  TargetFpsPlayerIfNearer(self, nearestNear);
}

void BaseCharacter::SetIsEnemy() {
  _isEnemy = true;
  if (UnitColors* colours = GetComponent<UnitColors>()) colours->IsEnemy = true;
}

}  // namespace tv
