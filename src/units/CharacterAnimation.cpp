// Character: the animation helpers. They drive the unit's animators when it has any, else its clip set.
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "units/Character.h"

namespace tv {

void Character::PrepareClipLoops() {
  if (Animation* clips = _animation.get()) {
    if (clips->HasClip(CROUCH_SHOOT)) clips->SetWrapMode(CROUCH_SHOOT, WrapMode::Loop);
    if (clips->HasClip(ATTACKING)) clips->SetWrapMode(ATTACKING, WrapMode::Loop);
  }
}

void Character::GatherAnimators() {
  animators.clear();
  for (Animator* a : GetComponentsInChildren<Animator>()) animators.emplace_back(a);
}

// The body wears the team colour (UnitColors); the enemy's own look goes on the side-mark slot, so both sides stay
// apart when they wear the same colour.
void Character::ApplyEnemyLook() {
  if (!_enemyMaterial) return;
  for (const Handle<Renderer>& r : _renderers)
    if (Renderer* renderer = r.get()) renderer->sideMaterial = _enemyMaterial;
}

bool Character::HasAnimators() const {
  for (const Handle<Animator>& a : animators)
    if (a) return true;
  return false;
}

bool Character::HasClipSet() const { return static_cast<bool>(_animation); }

bool Character::ClipSetPlaying() const {
  const Animation* clips = _animation.get();
  return clips && clips->isPlaying();
}

void Character::PlayClip(const std::string& name) {
  if (name.empty()) return;  // a state the template leaves unnamed
  if (Animation* clips = _animation.get()) clips->Play(name);
}

void Character::PlayAnimation(const std::string& name) {
  if (name.empty()) return;
  if (HasAnimators()) {
    for (const Handle<Animator>& a : animators)
      if (Animator* animator = a.get()) animator->Play(name, 0, 0.f);
    return;
  }
  PlayClip(name);
}

void Character::SetIsAttacking(bool isAttacking) {
  for (const Handle<Animator>& a : animators)
    if (Animator* animator = a.get()) animator->SetBool(ATTACKING, isAttacking);
}

void Character::ShowStandingAttack() {
  // Nothing else turns the attack pose on for a standing attack: animators get the flag, a clip set its clip.
  if (HasAnimators()) {
    SetIsAttacking(true);
    return;
  }
  if (Animation* clips = _animation.get(); clips && !clips->IsPlaying(ATTACKING)) PlayClip(ATTACKING);
}

void Character::SetDust(bool enabled) {
  if (ParticleSystem* dust = dustEffect.get()) dust->gameObject()->SetActive(enabled);
}

void Character::SetShootParticles(bool isEnabled) {
  for (const Handle<ParticleSystem>& p : _particles) {
    if (ParticleSystem* particles = p.get()) {
      particles->emission.enabled = isEnabled;
      particles->Play();
    }
  }
}

void Character::StartRunningAnimationAction() {
  _animationAction = &Character::RunningAnimationAction;
  if (HasAnimators()) {
    SetIsAttacking(false);
  } else if (Animation* clips = _animation.get(); clips && clips->Play(RUNNING)) {
    clips->SetTime(RUNNING, Random::value());  // runners out of step
  }
  SetShootParticles(false);
  IsAttacking = false;
  if (ParticleSystem* dust = dustEffect.get(); dust && !dust->isPlaying()) dust->Play();
}

void Character::StartIdleAnimationAction() {
  SetShootParticles(false);
  _animationAction = &Character::IdleAnimationAction;
  if (HasAnimators()) SetIsAttacking(false);
  if (ParticleSystem* dust = dustEffect.get(); dust && dust->isPlaying()) dust->Stop();
  IsAttacking = false;
}

}  // namespace tv
