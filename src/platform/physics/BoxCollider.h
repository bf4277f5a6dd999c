// BoxCollider: a box around `center` of edge lengths `size`, in the object's local axes and scale.
#pragma once

#include "platform/physics/Collider.h"

namespace tv {

class BoxCollider final : public Collider {
 public:
  glm::vec3 center{0.0f};  ///< local offset of the box's middle
  glm::vec3 size{1.0f};    ///< local edge lengths; scaled by the object's world scale

  ShapeDef BuildShape(glm::vec3 scale) const override;

 protected:
  std::uint64_t ShapeKey() const override;
};

}  // namespace tv
