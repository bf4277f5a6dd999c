/*
 * Polls the distance to the unit's current target each frame and calls Explode once it is under
 * Range. Explode is also registered by name, so it can be set off without a target near; both ways
 * meet at the `_exploded` latch. Distances are taken from this component's own transform, not the
 * unit's.
 */
#include "units/ExplodeNearEnemy.h"

#include <glm/glm.hpp>

#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "units/Character.h"

namespace tv {

long ExplodeNearEnemy::goneOff = 0;

TV_COMPONENT(ExplodeNearEnemy, Component) {
  t.Field("_character", &ExplodeNearEnemy::_character);
  t.Field("_explosion", &ExplodeNearEnemy::_explosion);
  t.Method("Explode", &ExplodeNearEnemy::Explode);
}

void ExplodeNearEnemy::Update() {
  const Character* unit = _character.get();
  // This polling path tests dead(); a direct Explode() needs just a unit.
  if (_exploded || !unit || unit->dead()) return;
  const Transform* target = unit->currentTarget.get();
  if (target && glm::distance(target->position(), transform()->position()) < Range) Explode();
}

void ExplodeNearEnemy::Explode() {
  Character* unit = _character.get();
  if (_exploded || !unit) return;
  // Latched before the damage and Death(), so a call that re-enters during them returns at the
  // first test.
  _exploded = true;
  ++goneOff;
  const glm::vec3 at = transform()->position();
  if (_explosion) Instantiate(_explosion, at, glm::quat(1.f, 0.f, 0.f, 0.f));
  // The side opposed to the bomb's unit: an enemy bomb hurts the player's troops, any other the enemy's.
  const GameModel::NodeList& victims = unit->IsEnemy() ? GameModel::PlayerTroops : GameModel::EnemyTroops;
  for (const auto& node : victims) {
    const Transform* t = node.get();
    // Strict: a unit at exactly 6 is spared.
    if (!t || !(glm::distance(t->position(), at) < Range)) continue;
    if (Character* c = t->gameObject()->GetComponent<Character>()) c->lives -= BlastDamage;
  }
  unit->Death();
}

}  // namespace tv
