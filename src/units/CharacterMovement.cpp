// Character: the advance towards the nearest opponent and its periodic decision tick.
#include "model/GameModel.h"
#include "platform/anim/Animation.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "units/Character.h"
#include "units/CrouchCover.h"
#include "units/UnitNav.h"

namespace tv {

namespace {
// The main camera's transform, looked up at most once a frame while there is none (units ask every frame).
Transform* MainCameraTransform() {
  static Handle<Transform> cached;
  static int lookedUpInFrame = -1;
  if (Transform* t = cached.get()) return t;
  if (lookedUpInFrame == Time::frameCount()) return nullptr;
  lookedUpInFrame = Time::frameCount();
  GameObject* camera = GameObject::FindWithTag("MainCamera");
  cached = camera ? camera->transform() : nullptr;
  return cached.get();
}
}  // namespace

void Character::FaceHealthBarAwayFromCamera() {
  // Away from the camera, so that the bar's face (its -Z side) is the one the camera sees.
  if (GameObject* bar = health.get())
    if (Transform* camera = MainCameraTransform())
      bar->transform()->LookAt(2.f * transform()->position() - camera->position());
}

void Character::OnRecieveDamage() { UpdateHealthBar(); }

void Character::StartRunToOpponent() {
  _throwingGrenade = false;
  if (!unitnav::IsOnNavMesh(Agent())) return;
  LeaveCover();
  unitnav::Resume(Agent());
  _action = &Character::ActionRunningToOpponent;
  if (_animationAction != &Character::RunningAnimationAction) StartRunningAnimationAction();
  if (!agent) agent = GetComponent<NavMeshAgent>();
  if (dustEffect) SetDust(true);
  // A clip set already running (started above at a random phase) keeps its phase, so runners stay out of step.
  if (HasAnimators() || !_animation || !_animation->IsPlaying(RUNNING)) PlayAnimation(RUNNING);
  SetIsAttacking(false);
}

void Character::ActionRunningToOpponent() {
  const float dt = Time::deltaTime();
  _campCooldown -= dt;
  FaceHealthBarAwayFromCamera();
  _attackCooldownTimer += dt;
  _aiTimer += dt;
  if (!(_aiTimer > _aiRefresh)) return;

  // The decision tick. Steps that end it early leave _aiTimer high, so the next advance ticks at once.
  if (AmmoCurrent < 1) {
    StartReloading();
    return;
  }
  if (!unitnav::IsOnNavMesh(Agent())) {
    Death();
    return;
  }
  findCurrentOpponent();
  findCurrentCover();
  // A live cover point only: the list may hold points of an earlier scene (the castle battle keeps the lists).
  if (_currentCrouchCover && _distCover < _distOpponent && _campCooldown < 0.f && _distOpponent < CoverSearchDistance) {
    StartActionRunningToCover();
    return;
  }
  Transform* target = currentTarget.get();
  if (_distOpponent < ContactDistance && target) {
    if (BaseCharacter* unit = TargetUnit(); unit && !unit->IsTank) unit->Damage(dt);
  }
  _aiTimer = 0.f;
  if (target && glm::distance(transform()->position(), target->position()) < minAttackDistance &&
      _attackCooldownTimer > _attackCooldownMax) {
    if (AmmoCurrent < 1)
      StartReloading();
    else
      StartAttacking();
    _attackCooldownTimer = 0.f;
    return;
  }
  if (target) {
    if (_animationAction != &Character::RunningAnimationAction) StartRunningAnimationAction();
    unitnav::SetDestination(Agent(), target->position());
  }
}

}  // namespace tv
