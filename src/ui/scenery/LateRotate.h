#pragma once
// Turns its object by `_rotation` degrees every frame after all per-frame work (per frame, not per second).
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class LateRotate : public Component {
 public:
  glm::vec3 _rotation{0.f};
  void LateUpdate() override;
};

}  // namespace tv
