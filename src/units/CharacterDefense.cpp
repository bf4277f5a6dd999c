// Character: the defence order, the run to the defence point and the watch kept there.
#include <limits>

#include "model/GameModel.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "units/Character.h"
#include "units/UnitNav.h"

namespace tv {

void Character::OnDefenseStart() {
  // The offsets add up over successive orders: the defence point drifts.
  defensePos.x += defenseRange * 0.5f - Random::value() * defenseRange;
  defensePos.z += defenseRange * 0.5f - Random::value() * defenseRange;
  LeaveCover();
  SetIsAttacking(false);
  unitnav::Resume(Agent());
  _action = &Character::ActionRunToDefense;
}

void Character::ActionRunToDefense() {
  unitnav::SetDestination(Agent(), defensePos);
  if (glm::distance(transform()->position(), defensePos) < unitnav::StoppingDistance(Agent()) + 1.f) {
    // Defenders face the other side's defence point when the castle markers exist; the formation battle has
    // none, so there they keep the heading they arrived with.
    if (dustEffect) SetDust(false);
    _action = &Character::ActionDefenseIdle;
    unitnav::Stop(Agent());
    SetIsAttacking(false);
    PlayAnimation(IDLE);
  }
}

void Character::ActionDefenseIdle() {
  _aiTimer += Time::deltaTime();
  if (_aiTimer > _aiRefresh) {
    findCurrentTargetDefense();
    _aiTimer = 0.f;
  }
}

void Character::findCurrentTargetDefense() {
  // Enemy defenders watch the player's own units only, not the allies.
  const GameModel::ObjectList& list = _isEnemy ? GameModel::PlayerAllUnits : GameModel::EnemyAllUnits;
  const glm::vec3 self = transform()->position();
  float nearest = std::numeric_limits<float>::infinity();
  for (const Handle<GameObject>& entry : list) {
    GameObject* go = entry.get();
    if (!go) continue;
    nearest = std::min(nearest, glm::distance(self, go->transform()->position()));
    if (!currentTarget) currentTarget = go->transform();
  }
  if (nearest > DefenseAlertDistance) {
    currentTarget = nullptr;
    return;
  }
  StartRunToOpponent();
}

}  // namespace tv
