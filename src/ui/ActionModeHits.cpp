/*
 * Stateless helpers for the aiming modes; they read GameModel's enemy list and change a unit's
 * lives directly.
 */
#include "ui/ActionModeHits.h"

#include <glm/geometric.hpp>

#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "units/BaseCharacter.h"

namespace tv {

void ActionModeHits::ShowMagazine(const std::vector<Handle<GameObject>>& icons, int count) {
  for (size_t i = 0; i < icons.size(); ++i)
    if (GameObject* icon = icons[i].get()) icon->SetActive(static_cast<int>(i) < count);
}

std::vector<BaseCharacter*> ActionModeHits::EnemiesNear(const glm::vec3& point, float radius) {
  std::vector<BaseCharacter*> found;
  // The height of the hit is dropped, so a burst in the air searches around the spot below it.
  const glm::vec3 floor(point.x, 0.f, point.z);
  for (const Handle<GameObject>& entry : GameModel::EnemyAllUnits) {
    GameObject* go = entry.get();
    // The limit is strict, so a unit at exactly `radius` is left out; the negated form also
    // rejects a NaN distance.
    if (!go || !(glm::distance(go->transform()->position(), floor) < radius)) continue;
    if (auto* unit = go->GetComponent<BaseCharacter>()) found.push_back(unit);
  }
  return found;
}

void ActionModeHits::HeadBonus(BaseCharacter& unit, const glm::vec3& hit) {
  GameObject* bar = unit.healthbar.get();
  // A unit without a health bar gets no bonus. The loss is only subtracted here, with no check for
  // lives falling below zero.
  if (bar && glm::distance(hit, bar->transform()->position()) < HeadBonusDistance)
    unit.lives -= static_cast<float>(Random::Range(20, 50));
}

GameObject* ActionModeHits::CreateFlat(std::string_view path, const glm::vec3& position) {
  return GameFactory::CreateGameObject(path, position, EulerToQuat({-90.f, 0.f, 0.f}));
}

}  // namespace tv
