// Character: the choice made when an attack starts, the standing attack with its per-frame damage, the grenade
// throw, reloading and the attack animation steps.
#include "model/GameModel.h"
#include "platform/anim/Animation.h"
#include "model/GameSounds.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/fps/DamageReceiver.h"
#include "platform/render/ParticleSystem.h"
#include "units/BloodyMesh.h"
#include "units/CatchUpFactors.h"
#include "units/Character.h"
#include "units/UnitNav.h"
#include "units/FPSPlayer.h"
#include "units/archer.h"

namespace tv {

// Caches the component lookup per target, so GetComponent runs only when `currentTarget` changes.
// A target that is no unit is cached as null too, and callers must expect null.
BaseCharacter* Character::TargetUnit() {
  Transform* t = currentTarget.get();
  if (!t) return nullptr;
  if (!(_targetUnitOf == currentTarget)) {
    _targetUnitOf = currentTarget;
    _targetUnit = t->gameObject()->GetComponent<BaseCharacter>();
  }
  return _targetUnit.get();
}

// Opens an attack: spends one round for the whole attack, picks crouch, throw or shot, halts the
// agent and sets the step that runs from then on.
void Character::StartAttacking() {
  --AmmoCurrent;
  if (_canCrouchAttack) {
    // An even draw decides between crouching and standing. Units that cannot crouch leave
    // `_isCrouching` untouched.
    if (Random::value() > 0.5f) {
      _isCrouching = true;
      StartCrouchAttackAnimationAction();
    } else {
      _isCrouching = false;
    }
  }
  if (!_isCrouching) {
    const float u = Random::value();
    const BaseCharacter* target = TargetUnit();
    // The player's and allied grenadiers always throw at infantry; everyone throws at random otherwise.
    const bool atInfantry = !_isEnemy && target && !target->IsTank;
    // With u at 0.3, a player's grenadier throws at infantry but shoots at a tank, and an enemy
    // one shoots at both.
    if (_canThrowGrenade && (u > 0.5f || atInfantry)) {
      _throwingGrenade = true;
      StartThrowGrenadeAnimationAction();
      unitnav::Stop(Agent());
    } else if (_canThrowGrenade) {
      // ActionAttacking does not look for this step, so on its first frame it changes to
      // AttackAnimationAction; ShowStandingAttack then leaves an ATTACKING clip that is already
      // playing undisturbed.
      StartShootAttackAnimationAction();
    }
  }
  unitnav::Stop(Agent());
  _action = _throwingGrenade ? &Character::ActionThrowGrenade : &Character::ActionAttacking;
  if (archer* ranged = _archer.get(); ranged && !_throwingGrenade) ranged->ForceShootParticles();
}

void Character::StartAttackAnimation() {
  IsAttacking = true;
  // Invoked by name, so the string must match the method. The delay lets the shot effects start
  // later than the animation.
  Invoke("PlayParticlesDelayed", _particlesDelay);
}

void Character::StartAttackAnimationAction() {
  _animationAction = &Character::AttackAnimationAction;
  StartAttackAnimation();
  if (archer* ranged = _archer.get()) ranged->ArcherCanShoot = true;
  if (ParticleSystem* dust = dustEffect.get(); dust && dust->isPlaying()) dust->Stop();
  ShowStandingAttack();
}

void Character::StartCrouchAttackAnimationAction() {
  _animationAction = &Character::CrouchAttackAnimationAction;
  StartAttackAnimation();
  if (archer* ranged = _archer.get()) ranged->ArcherCanShoot = true;
  PlayClip(CROUCH_SHOOT);
}

void Character::StartShootAttackAnimationAction() {
  _animationAction = &Character::ShootAttackAnimationAction;
  StartAttackAnimation();
  if (archer* ranged = _archer.get()) ranged->ArcherCanShoot = true;
  PlayClip(ATTACKING);
}

void Character::StartThrowGrenadeAnimationAction() {
  _animationAction = &Character::ThrowGrenadeAnimationAction;
  StartAttackAnimation();
  if (archer* ranged = _archer.get()) ranged->StartActionThrowGrenade();
  PlayClip(THROW_GRENADE);
}

void Character::AttackAnimationAction() {
  if (_debug) Debug::Log("AttackAnimationAction" + std::to_string(Time::timeSinceLevelLoad()));
  // Clip-animated soldiers without the ranged add-on loop their shot effects once the clip has ended.
  if (!HasAnimators() && HasClipSet() && !ClipSetPlaying() && !_archer) Invoke("PlayParticlesDelayed", _particlesDelay);
}

void Character::CrouchAttackAnimationAction() {
  if (_debug) Debug::Log("CrouchAttackAnimationAction" + std::to_string(Time::timeSinceLevelLoad()));
  if (!HasAnimators() && HasClipSet() && !ClipSetPlaying() && !_archer) Invoke("PlayParticlesDelayed", _particlesDelay);
}

// Blades turn bloody from the second call on, as `_attackCount` is still 0 during the first.
// Redrawing ATTACKING changes the clip that later calls play and test for.
void Character::NextAttackAnimation() {
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayAttackSound(_attackSoundsGroupA, _attackSoundsPitch);
  if (_attackCount > 0)
    for (const Handle<BloodyMesh>& blade : _bloodyMeleeMeshes)
      if (BloodyMesh* b = blade.get()) b->SetBloody();
  if (!_attackingAnimNames.empty())
    ATTACKING = _attackingAnimNames[Random::Range(0, static_cast<int>(_attackingAnimNames.size()))];
  ++_attackCount;
}

void Character::PlayParticlesDelayed() { SetShootParticles(true); }

void Character::FaceTargetHorizontally(const Transform* target) {
  Transform* t = transform();
  const glm::vec3 self = t->position();
  const glm::vec3 p = target->position();
  // Aiming at the unit's own height keeps it upright when the target stands higher or lower.
  t->LookAt(glm::vec3(p.x, self.y, p.z));
}

// Needs a live target, which the caller must check first. Damage is per second, scaled by frame
// time: 10 damage with a combined factor of 1.5 over 0.02 seconds takes 0.3.
void Character::HitCurrentTarget(bool fromCover) {
  Transform* target = currentTarget.get();
  FaceTargetHorizontally(target);
  const float dt = Time::deltaTime();
  if (BaseCharacter* unit = TargetUnit()) {
    const float f = _unitDamageFactors.Get(unit->UnitType) * CatchUpFactors::Current(_isEnemy, fromCover);
    unit->Damage(dt * damage * f);
  }
  // The first-person player takes a flat rate that ignores `damage` and the unit factors.
  if (_targetIsFpsPlayer) {
    if (FPSPlayer* player = FPSPlayer::Instance.get())
      if (DamageReceiver* receiver = player->_damageHandler.get())
        receiver->ApplyDamage(dt * (GameModel::LowPlayerFPSDamage ? 0.01f : 0.1f));
  }
}

void Character::ActionAttacking() {
  _aiTimer += Time::deltaTime();
  Transform* target = currentTarget.get();
  // The range is checked only when the clip has ended or the refresh time has passed. Between
  // checks, a live target that steps out of reach goes on taking damage.
  if (!ClipSetPlaying() || _aiTimer > _aiRefresh) {
    if (!target || glm::distance(transform()->position(), target->position()) > minAttackDistance) {
      StartRunToOpponent();
      return;
    }
    _aiTimer = 0.f;
  }
  if (target) {
    HitCurrentTarget(false);
    if (_isCrouching) {
      // The animation is restarted only if its step is not current or its clip has ended, so a
      // running clip is not cut short.
      if (!(_animationAction == &Character::CrouchAttackAnimationAction && ClipSetPlaying()))
        StartCrouchAttackAnimationAction();
    } else if (!(_animationAction == &Character::AttackAnimationAction && ClipSetPlaying())) {
      StartAttackAnimationAction();
    }
  } else if (_aiTimer > _aiRefresh) {
    StartRunToOpponent();
    _aiTimer = 0.f;
  }
}

// Lasts exactly as long as the clip plays. Losing the target only stops the turning, and with no
// clip playing the unit runs on at the first frame.
void Character::ActionThrowGrenade() {
  _aiTimer += Time::deltaTime();
  if (Transform* target = currentTarget.get()) FaceTargetHorizontally(target);
  if (!ClipSetPlaying()) {
    StartRunToOpponent();
    _aiTimer = 0.f;
  }
}

void Character::StartReloading() {
  unitnav::Stop(Agent());
  // Refilled before the clip test, so units without a reload clip return to the fight with full
  // ammunition at once.
  AmmoCurrent = AmmoMaxCount;
  if (!HasReloadClip()) {
    StartRunToOpponent();
    return;
  }
  _animationAction = &Character::ActionAnimationReloading;
  PlayClip(_isCrouching ? CROUCH_RELOAD : RELOAD);
  _action = &Character::ActionReloading;
}

// Makes the same crouch or standing choice as StartReloading, so the clip tested is the clip
// played.
bool Character::HasReloadClip() const {
  const Animation* clips = _animation.get();
  return clips && clips->HasClip(_isCrouching ? CROUCH_RELOAD : RELOAD);
}

void Character::ActionReloading() {
  _aiTimer += Time::deltaTime();
  if (!ClipSetPlaying()) {
    AmmoCurrent = AmmoMaxCount;
    StartRunToOpponent();
  }
}

}  // namespace tv
