// Character: seeking cover behind obstacles, camping there, and attacking and reloading from cover.
#include <limits>

#include "model/GameModel.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "units/Character.h"
#include "units/UnitNav.h"
#include "units/archer.h"
#include "units/CrouchCover.h"

namespace tv {

// Compares each live cover with the nearest one seen so far in this pass. A cover already chosen
// is kept while it lies within StickyTargetDistance, even if a nearer one turns up, so the unit
// does not flip between neighbours. With no live cover, the earlier choice and its distance stay
// as they were.
void Character::findCurrentCover() {
  const glm::vec3 self = transform()->position();
  float nearest = std::numeric_limits<float>::infinity();
  for (const Handle<CrouchCover>& entry : GameModel::CrouchCoverList) {
    CrouchCover* cover = entry.get();
    if (!cover) continue;
    const float d = glm::distance(self, cover->transform()->position());
    if (!(d < nearest)) continue;
    nearest = d;
    if (CrouchCover* current = _currentCrouchCover.get();
        current && glm::distance(self, current->transform()->position()) <= StickyTargetDistance)
      continue;
    _distCover = d;
    _currentCrouchCover = cover;
  }
}

void Character::StartActionRunningToCover() {
  Transform* target = currentTarget.get();
  CrouchCover* cover = _currentCrouchCover.get();
  if (!target || !cover) {
    StartRunToOpponent();
    return;
  }
  // GetCoverPoint marks the point as held under this unit's transform; _holdsCoverPoint remembers
  // that, so LeaveCover can give it back.
  _currentCrourchCoverPoint = cover->GetCoverPoint(transform(), target);
  _holdsCoverPoint = true;
  unitnav::SetDestination(Agent(), _currentCrourchCoverPoint);
  _action = &Character::ActionRunningToCover;
}

void Character::ActionRunningToCover() {
  if (glm::distance(transform()->position(), _currentCrourchCoverPoint) < _coverMinDist) StartActionCamping();
}

// Runs on arrival and again after a reload, drawing a new time limit each time while _campTimer
// keeps its count.
void Character::StartActionCamping() {
  _maxCampTimeCurrent = Random::Range(_minCampTime, _maxCampTime);
  _action = &Character::ActionCamping;
  unitnav::Stop(Agent());
  if (_canCrouch) {
    _isCrouching = true;
    PlayClip(CROUCH_IDLE);
  }
}

void Character::ActionCamping() {
  const float dt = Time::deltaTime();
  _campTimer += dt;
  _aiTimer += dt;
  if (_aiTimer > _aiRefresh) {
    findCurrentOpponent();
    _aiTimer = 0.f;
  }
  // Three tests in this order; a later one overrides the step an earlier one set.
  if (AmmoCurrent < 1) StartActionCampingReloading();
  Transform* target = currentTarget.get();
  if (target && glm::distance(transform()->position(), target->position()) < minAttackDistance) StartCampingAttacking();
  // _campTimer is the unit's total camping time, so a later camp may end at once.
  if (_campTimer > _maxCampTimeCurrent) {
    // Whole seconds from 7 to 11, as the upper bound is left out. ActionRunningToOpponent counts
    // this down and heads for cover again only once it is below zero.
    _campCooldown = static_cast<float>(Random::Range(7, 12));
    StartRunToOpponent();
  }
}

void Character::StartActionCampingReloading() {
  unitnav::Stop(Agent());
  // Filled before the clip check: a unit without a reload clip goes straight back to camping, and
  // with no ammo it would land here again every frame.
  AmmoCurrent = AmmoMaxCount;
  if (!HasReloadClip()) {
    StartActionCamping();
    return;
  }
  _animationAction = &Character::ActionAnimationReloading;
  PlayClip(_isCrouching ? CROUCH_RELOAD : RELOAD);
  _action = &Character::ActionCampingReloading;
}

void Character::ActionCampingReloading() {
  _aiTimer += Time::deltaTime();
  if (!ClipSetPlaying()) {
    AmmoCurrent = AmmoMaxCount;
    StartActionCamping();
  }
}

void Character::StartCampingAttacking() {
  unitnav::Stop(Agent());
  if (archer* ranged = _archer.get()) ranged->ForceShootParticles();
  _isCrouching = true;
  _action = &Character::ActionCampingAttacking;
}

void Character::ActionCampingAttacking() {
  Transform* target = currentTarget.get();
  // Camping does not resume from here: the unit advances, with the same cooldown as after a full
  // camp. _campTimer stands still during the attack.
  if (!target || glm::distance(transform()->position(), target->position()) > minAttackDistance) {
    _campCooldown = static_cast<float>(Random::Range(7, 12));
    StartRunToOpponent();
    return;
  }
  HitCurrentTarget(true);
  // Every frame: restarts the crouch clip and schedules another shot effect.
  StartCrouchAttackAnimationAction();
}

// The flag makes repeated calls harmless: death, a defence order and a new advance all come
// through here, whether or not a point is held.
void Character::LeaveCover() {
  if (!_holdsCoverPoint) return;
  _holdsCoverPoint = false;
  if (CrouchCover* cover = _currentCrouchCover.get()) cover->ReleaseCoverPoint(transform());
}

}  // namespace tv
