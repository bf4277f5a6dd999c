#include "units/TankShell.h"

#include "model/GameFactory.h"
#include "platform/core/GameObject.h"

namespace tv {

GameObject* TankShell::Blast(std::string_view path, const glm::vec3& position, bool isEnemy) {
  ++Fired;
  GameObject* blast = GameFactory::CreateGameObject(path, position);
  (void)isEnemy;
  return blast;
}

GameObject* TankShell::Salvo(const glm::vec3& position, const glm::quat& rotation, bool isEnemy) {
  ++Fired;
  GameObject* salvo = GameFactory::CreateGameObject(SalvoPath, position, rotation);
  (void)isEnemy;
  return salvo;
}

}  // namespace tv
