#pragma once
// What the aiming modes share: drawing a magazine of icons, finding the enemy units around a hit, the bonus of a
// hit near a unit's health bar (its head), and laying a flat effect on the ground.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Object.h"

namespace tv {

class BaseCharacter;
class GameObject;

struct ActionModeHits {
  /// Icon i is shown exactly when i < count.
  static void ShowMagazine(const std::vector<Handle<GameObject>>& icons, int count);
  /// Live entries of GameModel::EnemyAllUnits, in list order, that carry a BaseCharacter and lie closer than
  /// `radius` to (point.x, 0, point.z), the unit's own height counting in the distance.
  static std::vector<BaseCharacter*> EnemiesNear(const glm::vec3& point, float radius);
  /// A hit closer than 2 to the unit's health bar takes a further random 20 to 49 lives.
  static void HeadBonus(BaseCharacter& unit, const glm::vec3& hit);
  /// The effect at `path` lying flat (rotation (-90, 0, 0)) at `position`.
  static GameObject* CreateFlat(std::string_view path, const glm::vec3& position);

  static constexpr float HeadBonusDistance = 2.f;
};

}  // namespace tv
