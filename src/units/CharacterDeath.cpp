// Character: the unit's end and the small handlers its templates bind as animation events. A unit dies once: it
// leaves the battle state's lists, an enemy counts as a kill, a ragdoll is left near the viewer, and the body either
// goes at once or stays to play its death clip.
#include <glm/geometric.hpp>

#include "model/GameController.h"
#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "model/Manager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "units/Character.h"
#include "units/CombatStats.h"
#include "units/RagdollController.h"
#include "units/UnitNav.h"
#include "model/UnitColors.h"
#include "ui/scenery/DestroyAfterTime.h"
#include "ui/scenery/SetRandomMaterial.h"
#include "ui/scenery/SetRandomSkinnedMesh.h"

namespace tv {

void Character::Death() {
  if (_dead) return;
  _dead = true;
  Transform* node = transform();
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlaySplatSounds(node->position());
  if (_isAlly) {
    GameModel::RegisterAllyTroopDeath(node);
  } else if (_isEnemy) {
    ++Manager::enemiesKilled;
    GameModel::RegisterEnemyTroopDeath(node);
  } else {
    GameModel::RegisterPlayerTroopDeath(node);
  }
  LeaveCover();
  LeaveRagdoll();
  if (DEATH.empty()) {
    Object::Destroy(gameObject());
    return;
  }
  unitnav::Stop(Agent());
  PlayClip(DEATH);
  // The body lies for a while without behaviour, then goes.
  gameObject()->AddComponent<DestroyAfterTime>();
  Object::Destroy(this);
}

void Character::LeaveRagdoll() {
  if (!_ragdollPrefab) return;
  const GameController* game = GameController::Instance.get();
  if (!game) return;
  const GameObject* viewer = GameModel::IsInFPSMode ? game->PlayerFPS.get() : game->CameraCenter.get();
  const float reach = GameModel::IsInFPSMode ? RagdollViewDistanceFPS : RagdollViewDistance;
  const Transform* self = transform();
  if (!viewer || !(glm::distance(self->position(), viewer->transform()->position()) < reach)) return;
  GameObject* body = Instantiate(_ragdollPrefab, self->position(), self->rotation());
  if (!body) return;
  ++CombatStats::ragdolls;
  if (RagdollController* ragdoll = body->GetComponent<RagdollController>(); ragdoll && _grenadeDeath)
    ragdoll->AddExplosiveForce();
  if (UnitColors* colors = body->GetComponent<UnitColors>()) colors->IsEnemy = _isEnemy;
  if (const SetRandomSkinnedMesh* mine = _setRandomSkinnedMesh.get())
    if (SetRandomSkinnedMesh* its = body->GetComponent<SetRandomSkinnedMesh>()) its->SetSkinnedMesh(mine->Index);
  if (const SetRandomMaterial* mine = _setRandomMaterials.get())
    if (SetRandomMaterial* its = body->GetComponent<SetRandomMaterial>()) its->SetMaterial(mine->Index);
}

void Character::CreateBlood() {
  glm::vec3 at = transform()->position() + glm::vec3(0.f, 2.f, 0.f);
  if (!_bloodPoints.empty()) {
    const Transform* point = _bloodPoints[Random::Range(0, static_cast<int>(_bloodPoints.size()))].get();
    if (point) at = point->position();
  }
  if (!_useBlood) return;
  if (!_bloodPrefab)
    GameFactory::CreateGameObject("Game/BloodRedDarker", at, glm::quat(1.f, 0.f, 0.f, 0.f));
  else
    Instantiate(_bloodPrefab, at, transform()->rotation());
}

void Character::OnSwordAttackSound() {
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlaySwordSounds(transform()->position());
}

}  // namespace tv
