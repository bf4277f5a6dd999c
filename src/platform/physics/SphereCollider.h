// SphereCollider: a ball of `radius` around `center`; the object's largest world scale axis scales it.
#pragma once

#include "platform/physics/Collider.h"

namespace tv {

class SphereCollider final : public Collider {
 public:
  glm::vec3 center{0.0f};  ///< local offset of the ball's middle
  float radius = 0.5f;     ///< local radius, metres before scale

  ShapeDef BuildShape(glm::vec3 scale) const override;

 protected:
  std::uint64_t ShapeKey() const override;
};

}  // namespace tv
