// Character: the unit's end. A unit dies once: it leaves the battle state's lists, and its body either goes at
// once or stays to play its death clip.
#include "model/GameModel.h"
#include "units/Character.h"
#include "units/UnitNav.h"

namespace tv {

void Character::Death() {
  if (_dead) return;
  _dead = true;
  Transform* node = transform();
  if (_isAlly)
    GameModel::RegisterAllyTroopDeath(node);
  else if (_isEnemy)
    GameModel::RegisterEnemyTroopDeath(node);
  else
    GameModel::RegisterPlayerTroopDeath(node);
  LeaveCover();
  if (DEATH.empty()) {
    Object::Destroy(gameObject());
    return;
  }
  unitnav::Stop(Agent());
  PlayClip(DEATH);
  // The body lies for a while without behaviour, then goes.
  Object::Destroy(gameObject(), DeathBodySeconds);
  Object::Destroy(this);
}

}  // namespace tv
