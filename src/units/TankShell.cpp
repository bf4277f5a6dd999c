/*
 * Creates blast objects through GameFactory, hands them the shooter's side and returns them to the
 * caller.
 */
#include "units/TankShell.h"

#include "model/GameFactory.h"
#include "platform/core/GameObject.h"
#include "units/Grenade.h"
#include "units/GrenadeGroup.h"

namespace tv {

GameObject* TankShell::Blast(std::string_view path, const glm::vec3& position, bool isEnemy) {
  // Counted before the object is made, so a path that yields nothing still adds one.
  ++Fired;
  GameObject* blast = GameFactory::CreateGameObject(path, position);
  if (Grenade* g = blast ? blast->GetComponent<Grenade>() : nullptr) {
    g->IsEnemy = isEnemy;
    // The side is set first, so that it is already in place when the grenade is triggered.
    g->ExplodeL();
  }
  return blast;
}

GameObject* TankShell::Salvo(const glm::vec3& position, const glm::quat& rotation, bool isEnemy) {
  ++Fired;
  GameObject* salvo = GameFactory::CreateGameObject(SalvoPath, position, rotation);
  if (GrenadeGroup* group = salvo ? salvo->GetComponent<GrenadeGroup>() : nullptr) group->SetisEnemy(isEnemy);
  return salvo;
}

}  // namespace tv
