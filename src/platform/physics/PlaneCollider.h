// PlaneCollider: an endless flat ground through the object's position, facing its up axis; everything
// below counts as solid. Always static.
#pragma once

#include "platform/physics/Collider.h"

namespace tv {

class PlaneCollider final : public Collider {
 public:
  ShapeDef BuildShape(glm::vec3 scale) const override;

 protected:
  std::uint64_t ShapeKey() const override { return 4; }
};

}  // namespace tv
