#include "units/Arrow.h"

#include <glm/geometric.hpp>

#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "units/BaseCharacter.h"
#include "units/CatchUpFactors.h"
#include "units/CombatStats.h"
#include "ui/scenery/DestroyAfterTime.h"

namespace tv {

TV_COMPONENT(Arrow, Component) {
  t.Field("arrowOwner", &Arrow::arrowOwner);
  t.Field("_destroyOnEnemyCollision", &Arrow::_destroyOnEnemyCollision);
  t.Field("_hitFx", &Arrow::_hitFx);
  t.Field("_hitFxInAir", &Arrow::_hitFxInAir);
  t.Field("_detachableParticles", &Arrow::_detachableParticles);
  t.Field("_splashDamage", &Arrow::_splashDamage);
  t.Field("_splashDamageRadius", &Arrow::_splashDamageRadius);
  t.Field("_splashDamageAmount", &Arrow::_splashDamageAmount);
  t.Field("IsEnemy", &Arrow::IsEnemy);
  t.Field("_floorExplodeHeight", &Arrow::_floorExplodeHeight);
  t.Field("_baseDamage", &Arrow::_baseDamage);
}

void Arrow::Start() { ++CombatStats::shots; }

void Arrow::Update() {
  if (_burst) return;  // stuck in a unit: it rides along until the unit goes
  if (transform()->position().y < _floorExplodeHeight) Burst();
}

void Arrow::OnTriggerEnter(Collider* other) {
  // Two touches in one frame, or a touch after the floor burst: the first one decided.
  if (_createdFX || _burst || !other) return;
  // Other triggers (projectiles, pick-up zones) are not things a shot can hit.
  if (other->isTrigger) return;
  GameObject* go = other->gameObject();
  if (go == arrowOwner.get()) return;
  if (go->GetComponent<BaseCharacter>()) ++CombatStats::hits;
  if (go->CompareTag("Enemy") || go->CompareTag("Tank")) {
    _burst = true;
    Stop();
    DetachParticles();
    CauseSplashDamage();
    CreateFX();
    if (_destroyOnEnemyCollision)
      Object::Destroy(gameObject());
    else
      transform()->SetParent(go->transform(), true);  // sticks in the unit
    if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayExplosion();
    return;
  }
  Burst();
}

void Arrow::Burst() {
  _burst = true;
  DetachParticles();
  CreateFX();
  CauseSplashDamage();
  Object::Destroy(gameObject());
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayExplosion();
}

void Arrow::Stop() {
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    body->SetVelocity(glm::vec3(0.f));
    body->isKinematic = true;
  }
}

void Arrow::CreateFX() {
  if (_createdFX) return;
  const glm::vec3 p = transform()->position();
  const Prefab& fx = p.y > AirHeight && _hitFxInAir ? _hitFxInAir : _hitFx;
  if (!fx) return;
  Instantiate(fx, p, glm::quat(1.f, 0.f, 0.f, 0.f));
  _createdFX = true;
}

void Arrow::DetachParticles() {
  GameObject* trail = _detachableParticles.get();
  if (!trail) return;
  trail->transform()->SetParent(nullptr, true);
  trail->AddComponent<DestroyAfterTime>();
  for (ParticleSystem* p : trail->GetComponentsInChildren<ParticleSystem>()) p->emission.enabled = false;
  _detachableParticles = nullptr;
}

void Arrow::CauseSplashDamage() {
  if (!_splashDamage) return;
  const GameModel::ObjectList& victims = IsEnemy ? GameModel::PlayerAllUnits : GameModel::EnemyAllUnits;
  // Tanks take the base with the standing attack's catch-up factors, 1 to 4 times over.
  const int n = static_cast<int>(GameModel::PlayerTroops.size());
  const float tankBase =
      _baseDamage * CatchUpFactors::StandingAttack(IsEnemy, n, GameModel::MinTroopsCountA, GameModel::MinTroopsCountB);
  const glm::vec3 p = transform()->position();
  // A unit killed here leaves the list in its own next frame, so the walk sees a stable list.
  for (const Handle<GameObject>& entry : victims) {
    GameObject* go = entry.get();
    if (!go || !(glm::distance(go->transform()->position(), p) < _splashDamageRadius)) continue;
    BaseCharacter* unit = go->GetComponent<BaseCharacter>();
    if (!unit) continue;
    // Written straight to lives: no damage call, so no damage reaction.
    if (unit->IsTank)
      unit->lives -= tankBase * static_cast<float>(Random::Range(1, 5));
    else
      unit->lives -= _splashDamageAmount * Random::value() * 0.3f;
  }
}

}  // namespace tv
