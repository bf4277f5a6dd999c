#pragma once
// Holds its local scale at `LateScale` after all per-frame work.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class LateSetScale : public Component {
 public:
  glm::vec3 LateScale{1.f};
  void LateUpdate() override;
};

}  // namespace tv
