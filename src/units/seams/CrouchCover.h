#pragma once
// Stand-in for the cover-point component until it is built: what advancing infantry asks of a cover. Until then a
// cover hands out the point beside itself towards the asking unit, and nothing is held.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tv {

class CrouchCover : public Component {
 public:
  /// Registers in GameModel::CrouchCoverList 0.1 s after it starts.
  void Start() override;
  void LateStart();
  /// A point near this cover for `supplicant` to crouch at, away from `opponent`.
  glm::vec3 GetCoverPoint(Transform* supplicant, Transform* opponent);
  /// Gives back the point handed to `supplicant` (the camp ended or the unit died).
  void ReleaseCoverPoint(Transform* supplicant) {}
};

}  // namespace tv
