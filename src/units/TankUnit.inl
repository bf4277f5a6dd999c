// TankUnit: the template members that reach into other modules (physics, the battle state, the shell).
#include "model/Manager.h"
#include "platform/physics/Physics.h"
#include "units/TankShell.h"

namespace tv {

template <class Kind>
void TankUnit<Kind>::UpdateCanSeeOpponent(const Transform* target) {
  if (!target) {
    _canSeeOpponent = false;
    return;
  }
  const glm::vec3 goal = target->position();
  if (glm::distance(self().transform()->position(), goal) < AlwaysSeenDistance) {
    _canSeeOpponent = true;
    return;
  }
  const Transform* from = _raycastPoint.get();
  const glm::vec3 start = from ? from->position() : self().transform()->position() + glm::vec3(0.f, SightAboveTarget, 0.f);
  _canSeeOpponent = !Physics::Linecast(start, goal + glm::vec3(0.f, SightAboveTarget, 0.f));
}

template <class Kind>
void TankUnit<Kind>::ShellAt(const Transform* at) {
  if (!at) return;
  TankShell::Blast(TankShell::ShellPath, at->position(), self().IsEnemy());
}

template <class Kind>
void TankUnit<Kind>::Die(bool loud, bool countsAsKill) {
  if (_dead) return;  // off the mesh and out of lives in one frame, or a quiet end after a loud one
  _dead = true;
  Kind& k = self();
  Transform* node = k.transform();
  if (loud) Splat(node);
  if (k.IsAlly()) {
    GameModel::RegisterAllyTroopDeath(node);
  } else if (k.IsEnemy()) {
    if (countsAsKill) ++Manager::enemiesKilled;
    GameModel::RegisterEnemyTroopDeath(node);
  } else {
    GameModel::RegisterPlayerTroopDeath(node);
  }
  if (loud) LeaveWreck(node, DestoyedPrefab);
  Object::Destroy(k.gameObject());
}

}  // namespace tv
