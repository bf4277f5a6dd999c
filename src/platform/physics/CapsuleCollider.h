// CapsuleCollider: a capsule of `radius` and whole length `height` along local axis `direction`.
#pragma once

#include "platform/physics/Collider.h"

namespace tv {

class CapsuleCollider final : public Collider {
 public:
  glm::vec3 center{0.0f};  ///< local offset of the capsule's middle
  float radius = 0.5f;     ///< local radius; scaled by the larger of the two cross-axis scales
  float height = 2.0f;     ///< local length including both caps; scaled by the axis scale; at least 2 × radius
  int direction = 1;       ///< axis: 0 = X, 1 = Y, 2 = Z

  ShapeDef BuildShape(glm::vec3 scale) const override;

 protected:
  std::uint64_t ShapeKey() const override;
};

}  // namespace tv
