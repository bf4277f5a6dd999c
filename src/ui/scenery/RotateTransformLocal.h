#pragma once
// Turns its object steadily by `_rotation` degrees per second in its own axes.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class RotateTransformLocal : public Component {
 public:
  glm::vec3 _rotation{0.f};
  void Update() override;
};

}  // namespace tv
