/*
 * Times a unit's shots and grenade throws by its animation and makes the projectiles. Start
 * chooses between two drivers: the Animator path, which fires near the end of the attack loop, and
 * the legacy path, a step machine held in the member pointer _actionLegacy. Shots run as
 * coroutines that hold `shooting` while they last, and the drivers test it before they begin a new
 * attack. SpawnProjectile creates the arrow and raises addArrowForce; LateUpdate then gives the
 * push. The muzzle effects all pass through SetShootParticles, which drops calls that come too
 * soon.
 */
#include "units/archer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "model/GameFactory.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "units/Arrow.h"
#include "units/Character.h"
#include "units/Grenade.h"
#include "units/TemplateCheck.h"

namespace tv {

TV_COMPONENT(archer, Component) {
  t.Field("arrow", &archer::arrow);
  t.Field("arrowSpawner", &archer::arrowSpawner);
  t.Field("animationArrow", &archer::animationArrow);
  t.Field("_particles", &archer::_particles);
  t.Field("_muzzleFlash", &archer::_muzzleFlash);
  t.Field("_activateShootOverride", &archer::_activateShootOverride);
  t.Field("_grenadePos", &archer::_grenadePos);
  t.Method("ForceShootParticles", &archer::ForceShootParticles);
  t.Method("ForceStopShooting", &archer::ForceStopShooting);
  t.Method("StartActionThrowGrenade", &archer::StartActionThrowGrenade);
  t.Method("ShootVisualArrow", &archer::ShootVisualArrow);
  t.Method("shoot", &archer::shoot);
  t.Method("thowGrenade", &archer::thowGrenade);
}

void archer::Start() {
  _actionLegacy = &archer::ActionLegacyNotShooting;
  if (!_character) _character = GetComponent<Character>();
  if (!_animation) _animation = GetComponent<Animation>();
  SetShootParticles(false);
  animator = GetComponent<Animator>();
  // Chosen once: an Animator added later is not noticed. _actionLegacy is already set above, so
  // the legacy driver has a step to run from the first frame.
  _actionMain = animator ? &archer::ActionAnimator : &archer::ActionLegacyAnimation;
}

void archer::Update() { (this->*_actionMain)(); }

void archer::LateUpdate() {
  _lastArrowTime += Time::deltaTime();
  if (!arrow || !arrowSpawner || !addArrowForce) return;
  GameObject* shot = newArrow.get();
  Character* unit = _character.get();
  if (!shot || !unit) return;
  const Transform* self = transform();
  const Transform* target = Target();
  // Without a target the arrow flies at the castle position held by the unit.
  const glm::vec3 aim = target ? target->position() : unit->castleAttackPosition;
  const float d = glm::distance(self->position(), aim);
  shootingForce = d;
  // A ballistic push in the shooter's own axes: forward with the distance, up with the distance and the rise.
  const glm::vec3 local(0.f, 12.f * d + 45.f * (aim.y - self->position().y), 55.f * d);
  // At distance 20 with the aim 2 higher, the push is 12 × 20 + 45 × 2 = 330 up and 55 × 20 = 1100
  // forward, turned here into world axes.
  if (Rigidbody* body = shot->GetComponent<Rigidbody>()) body->AddForce(self->TransformDirection(local));
  // Lowered even when the arrow has no body, so an arrow is pushed at most once.
  addArrowForce = false;
}

Transform* archer::Target() const {
  Character* unit = _character.get();
  return unit ? unit->currentTarget.get() : nullptr;
}

void archer::FaceYaw(const glm::vec3& point) {
  Transform* t = transform();
  const glm::vec3 p = t->position();
  if (std::abs(point.x - p.x) < 1e-6f && std::abs(point.z - p.z) < 1e-6f) return;  // no direction to face
  // Looks at the point at the unit's own height, so a higher or lower target does not tilt the
  // unit.
  t->LookAt(glm::vec3(point.x, p.y, point.z));
}

// Turning to the target and the muzzle effect happen even when no arrow is made. Both template
// checks stand before Instantiate, so a template that lacks a part leaves no half-working arrow in
// the scene.
void archer::SpawnProjectile(bool makeProjectile) {
  if (Transform* target = Target()) FaceYaw(target->position());
  Transform* muzzle = arrowSpawner.get();
  if (makeProjectile && arrow && muzzle &&
      TemplateCheck::Carries(arrow.tmpl, arrow.path, typeid(Arrow), "Arrow", "archer") &&
      TemplateCheck::Carries(arrow.tmpl, arrow.path, typeid(Rigidbody), "physics body", "archer")) {
    GameObject* shot = Instantiate(arrow, muzzle->position(), muzzle->rotation());
    // Just the newest arrow is remembered; LateUpdate has to push it before another takes its
    // place.
    newArrow = shot;
    if (Arrow* a = shot->GetComponent<Arrow>()) {
      a->arrowOwner = gameObject();
      if (Character* unit = _character.get()) a->IsEnemy = unit->IsEnemy();
    }
    _lastArrowTime = Time::timeSinceLevelLoad() + 0.45f;
    addArrowForce = true;
  }
  SetShootParticles(true);
}

void archer::ShootVisualArrow() { SpawnProjectile(true); }

Routine archer::shoot() {
  shooting = true;
  SpawnProjectile(Time::timeSinceLevelLoad() > _lastArrowTime);
  // Holds `shooting` for half a second, so the several frames an attack clip spends near its end
  // do not each start a shot.
  co_await WaitForSeconds{0.5f};
  shooting = false;
}

Routine archer::thowGrenade() {
  shooting = true;
  if (Transform* target = Target()) {
    FaceYaw(target->position());
    // Kept because the target may be gone when the wait below ends; the throw then goes to where
    // it last stood.
    _oldEnemyPos = target->position();
  }
  SetShootParticles(false);
  co_await WaitForSeconds{0.6f};
  if (!_grenadeThrown) {
    // Loaded here for the check; the grenade itself is made by the factory from the same path.
    const Template* tmpl = Resources::LoadTemplate(GrenadePath);
    Transform* at = _grenadePos.get();
    if (at && TemplateCheck::Carries(tmpl, GrenadePath, typeid(Grenade), "Grenade", "archer")) {
      GameObject* g = GameFactory::CreateGameObject(GrenadePath, at->position(), glm::quat(1.f, 0.f, 0.f, 0.f));
      Grenade* grenade = g ? g->GetComponent<Grenade>() : nullptr;
      if (grenade) {
        if (Character* unit = _character.get()) grenade->IsEnemy = unit->IsEnemy();
        const int n = Random::Range(900, 1300);
        const Transform* target = Target();
        glm::vec3 dir = (target ? target->position() : _oldEnemyPos) - transform()->position();
        // A target standing on the thrower gives no direction: the grenade goes along the thrower's forward axis.
        const float len = glm::length(dir);
        dir = len > 1e-5f ? dir / len : transform()->forward();
        // The direction has length 1, so the strength is the random number between 900 and 1300,
        // however far away the target is.
        if (Rigidbody* body = g->GetComponent<Rigidbody>()) body->AddForce(dir * static_cast<float>(n));
      }
    }
    // Set even if no grenade could be made: the throw is not tried again until
    // StartActionThrowGrenade clears the flag.
    _grenadeThrown = true;
  }
  // Together with the first wait, `shooting` stays set for about 1.6 s.
  co_await WaitForSeconds{1.f};
  shooting = false;
}

void archer::SetShootParticles(bool isEnabled) {
  const float now = Time::timeSinceLevelLoad();
  if (!(now > _lastMuzzleFlashTime)) return;  // dropped, on or off
  for (const Handle<ParticleSystem>& p : _particles) {
    if (ParticleSystem* particles = p.get()) {
      particles->emission.enabled = isEnabled;
      particles->Play();
    }
  }
  // Without a flash object, an "on" at 2.0 s makes an "off" at 2.1 s go unheard, while one at 2.3
  // s works. With a flash object the time is set back to now below, so just further calls at the
  // same scene time are dropped.
  _lastMuzzleFlashTime = now + 0.25f;
  if (GameObject* flash = _muzzleFlash.get()) {
    flash->SetActive(isEnabled);
    if (ParticleSystem* p = flash->GetComponent<ParticleSystem>()) p->Play(true);
    _lastMuzzleFlashTime = now;
  }
}

void archer::ForceShootParticles() { SetShootParticles(true); }

void archer::ForceStopShooting() {
  // Units driven by an Animator skip the legacy step change and have just their effects switched
  // off. A coroutine already running is not stopped; it clears `shooting` itself.
  if (_actionMain == &archer::ActionLegacyAnimation) StartActionLegacyNotShooting();
  SetShootParticles(false);
}

void archer::ActionAnimator() {
  Animator* a = animator.get();
  if (!a) return;
  float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // normalizedTime also counts finished loops: 3.97 becomes 0.97, the place within the present
  // loop.
  t -= std::floor(t);
  if (a->GetBool("Attacking") && t >= 0.95f && !shooting) StartCoroutine(shoot());
  // The arrow in the hand disappears at 0.95, the same point at which the shot may leave.
  if (GameObject* inHand = animationArrow.get()) inHand->SetActive(t > 0.25f && t < 0.95f);
}

void archer::ActionLegacyAnimation() { (this->*_actionLegacy)(); }

// Waits out a running shot or throw before a new attack begins.
void archer::ActionLegacyNotShooting() {
  Character* unit = _character.get();
  if (unit && unit->IsAttacking && !shooting) StartActionLegacyShooting();
}

void archer::StartActionLegacyShooting() {
  _actionLegacy = &archer::ActionLegacyShooting;
  if (_activateShootOverride) StartCoroutine(shoot());
  SetShootParticles(true);
}

// Begins the next shot when the clip has ended, or sooner when ArcherCanShoot is set and there is
// an arrow. IsAttacking is not tested again here, so the step lasts until something else changes
// it, such as ForceStopShooting.
void archer::ActionLegacyShooting() {
  const Animation* clips = _animation.get();
  if (!(clips && clips->isPlaying()) || (ArcherCanShoot && arrow)) {
    SetShootParticles(true);
    // Its own call to switch the effects on is dropped, as it comes at the same scene time as the
    // one above.
    StartActionLegacyShooting();
    ArcherCanShoot = false;
  }
}

void archer::StartActionLegacyNotShooting() {
  _actionLegacy = &archer::ActionLegacyNotShooting;
  if (Character* unit = _character.get()) unit->StartIdleAnimationAction();
  SetShootParticles(false);
}

void archer::StartActionThrowGrenade() {
  _actionLegacy = &archer::ActionLegacyThrowGrenade;
  // Cleared before the coroutine starts, since thowGrenade makes nothing while the flag is set.
  _grenadeThrown = false;
  if (_activateShootOverride) StartCoroutine(thowGrenade());
  SetShootParticles(true);
}

void archer::ActionLegacyThrowGrenade() {
  const Animation* clips = _animation.get();
  if (!(clips && clips->isPlaying())) {
    SetShootParticles(true);
    // A finished throw leads straight into shooting, not back to the waiting step.
    StartActionLegacyShooting();
    ArcherCanShoot = false;
  }
}

}  // namespace tv
