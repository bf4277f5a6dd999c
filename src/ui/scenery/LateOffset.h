#pragma once
// Holds its local position at `_latePos` after all per-frame work (over whatever an animation set).
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class LateOffset : public Component {
 public:
  glm::vec3 _latePos{0.f};
  void LateUpdate() override;
};

}  // namespace tv
