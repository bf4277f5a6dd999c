/*
 * Steers a ball from its start to one of two ends. Start picks the target once; Update ages the
 * ball, moves it towards a point above the target and calls Hit when near enough, or NiceDestroy
 * when the target is gone or time is up. Both ends set _ended, which stops further updates until
 * the object is removed.
 */
#include "units/EnergyBall.h"

#include <glm/glm.hpp>

#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "units/Character.h"
#include "ui/scenery/DestroyAfterTime.h"
#include "units/NearestTarget.h"

namespace tv {

long EnergyBall::made = 0;

TV_COMPONENT(EnergyBall, Component) {
  t.Field("_timer", &EnergyBall::_timer);
  t.Field("_isEnemy", &EnergyBall::_isEnemy);
  t.Method("NiceDestroy", &EnergyBall::NiceDestroy);
}

void EnergyBall::Start() { FindTarget(); }

void EnergyBall::FindTarget() {
  RetargetNearest(_isEnemy ? GameModel::PlayerAllUnits : GameModel::EnemyAllUnits, transform()->position(), currentTarget);
}

void EnergyBall::Update() {
  if (_ended) return;
  _timer += Time::deltaTime();
  Transform* target = currentTarget.get();
  if (!target || _timer > MaxFlightSeconds) {
    NiceDestroy();
    return;
  }
  Transform* t = transform();
  const glm::vec3 aim = target->position() + glm::vec3(0.f, AimHeight, 0.f);
  const glm::vec3 from = t->position();
  const glm::vec3 to = aim - from;
  const float len = glm::length(to);
  const float step = Speed * Time::deltaTime();
  // The last step is cut short so the ball lands on the aim instead of overshooting: a 0.1 s frame
  // allows 1 unit, and from 0.6 away it stops at the aim.
  t->SetPosition(len <= step || len <= 0.f ? aim : from + to * (step / len));
  if (glm::distance(t->position(), aim) < HitDistance) Hit(target);
}

void EnergyBall::Hit(Transform* target) {
  if (Character* c = target->gameObject()->GetComponent<Character>()) {
    if (c->UnitType != UnitTypes::Skeleton) {
      // Takes 7 to 14 lives; a bot loses a second draw, 14 to 28 in all.
      c->lives -= static_cast<float>(Random::Range(7, 15));
      if (c->UnitType == UnitTypes::Bot || c->UnitType == UnitTypes::BotAlien)
        c->lives -= static_cast<float>(Random::Range(7, 15));
    }
  }
  _ended = true;
  Object::Destroy(gameObject());
}

void EnergyBall::NiceDestroy() {
  if (_ended) return;
  _ended = true;
  GameObject* self = gameObject();
  for (ParticleSystem* trail : self->GetComponentsInChildren<ParticleSystem>(true)) {
    GameObject* go = trail->gameObject();
    if (go == self) continue;  // the ball's own glow goes with it
    trail->emission.enabled = false;
    go->AddComponent<DestroyAfterTime>();
    // Let go before the ball is destroyed, or the trails would vanish with it.
    go->transform()->SetParent(nullptr, true);
  }
  Object::Destroy(self);
}

}  // namespace tv
