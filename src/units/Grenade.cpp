/*
 * Runs a fuse on the game clock and, when it expires or the grenade is low, hurts the opposing
 * side's units in reach and destroys its own object. ExplodeL and Explode only move `_timer`; the
 * blast comes from GoOff in a later Update, so a maker can still set the side and multiplier after
 * calling ExplodeL.
 */
#include "units/Grenade.h"

#include <glm/geometric.hpp>

#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "units/BaseCharacter.h"
#include "units/CatchUpFactors.h"
#include "units/CombatStats.h"

namespace tv {

TV_COMPONENT(Grenade, Component) {
  t.Field("explosionPath", &Grenade::explosionPath);
  t.Field("explosionPathAir", &Grenade::explosionPathAir);
  t.Field("IsEnemy", &Grenade::IsEnemy);
  t.Field("_timerMax", &Grenade::_timerMax);
  t.Field("damageMultiplier", &Grenade::damageMultiplier);
  t.Field("_playExplSound", &Grenade::_playExplSound);
  t.Method("ExplodeL", &Grenade::ExplodeL);
  t.Method("Explode", &Grenade::Explode);
}

void Grenade::ExplodeL() {
  // Past the default fuse of 1.3, so the next Update goes off; this holds while `_timerMax` stays
  // below 10.
  _timer = 10.f;
  explosionPath = "Game/Explosion3";
}

void Grenade::Explode() { _timer = 0.f; }

float Grenade::DamageFor(bool grenadeIsEnemy, bool targetIsTank) {
  if (grenadeIsEnemy) return targetIsTank ? 21.1f : 1.1f;
  return targetIsTank ? 20.1f : 2.1f;
}

void Grenade::Update() {
  if (_goneOff) return;
  _timer += Time::deltaTime();
  if (_timer > _timerMax || transform()->position().y < FloorHeight) GoOff();
}

void Grenade::GoOff() {
  // Latched first, so a further Update before the object is gone cannot blast twice.
  _goneOff = true;
  ++CombatStats::blasts;
  const glm::vec3 p = transform()->position();
  // Height wins over ExplodeL: above 4.5 the air effect replaces the large one too.
  if (p.y > AirHeight) explosionPath = explosionPathAir;
  GameFactory::CreateGameObject(explosionPath, p, glm::quat(1.f, 0.f, 0.f, 0.f));
  if (GameSounds* sounds = GameSounds::Instance.get()) {
    if (_playExplSound)
      sounds->PlayExplosion();
    else
      sounds->PlayRifleSound(WeaponTypes::MP5K);
  }
  const GameModel::ObjectList& victims = IsEnemy ? GameModel::PlayerAllUnits : GameModel::EnemyAllUnits;
  // Multiplied in place, which relies on GoOff running once, and before the loop, so all victims
  // share one factor. With a final multiplier of 2, a player's grenade deals 2.1 * 2 = 4.2 to a
  // unit that is no tank.
  damageMultiplier *= CatchUpFactors::CurrentBlast(IsEnemy);
  for (const Handle<GameObject>& entry : victims) {
    GameObject* go = entry.get();
    if (!go || !(glm::distance(go->transform()->position(), p) < BlastRadius)) continue;
    if (BaseCharacter* unit = go->GetComponent<BaseCharacter>())
      unit->GrenadeDamage(DamageFor(IsEnemy, unit->IsTank) * damageMultiplier);
  }
  Object::Destroy(gameObject());
}

}  // namespace tv
