#pragma once
// Moves its object steadily by `_direction` units per second, in world or own axes.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace tv {

class MoveTransform : public Component {
 public:
  glm::vec3 _direction{0.f};
  Space _space = Space::Self;
  void Update() override;
};

}  // namespace tv
