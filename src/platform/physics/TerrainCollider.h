// TerrainCollider: the battlefield ground. With a height grid it is a heightfield; without one a flat slab
// whose top is the object's y = 0. Either way it spans local x in [0, size.x] and z in [0, size.z] from the
// object's position. Always static.
#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace tv {

class TerrainCollider final : public Collider {
 public:
  /// Width (x), height of a sample of value 1 (y) and length (z), metres before the object's scale.
  glm::vec3 size{100.0f, 10.0f, 100.0f};
  /// Samples per side (at least 2) of `heights`; 0 for a flat ground.
  int resolution = 0;
  /// resolution × resolution values, usually 0..1 (times size.y): row r runs along x at z = r / (resolution-1)
  /// × size.z. A list that does not match `resolution` is reported once and the ground is flat.
  std::vector<float> heights;

  /// Makes the next physics sync rebuild the shape after `heights` was edited in place.
  void RefreshShape() { ++version_; }

  ShapeDef BuildShape(glm::vec3 scale) const override;

 protected:
  std::uint64_t ShapeKey() const override;

 private:
  int version_ = 0;
  mutable bool reported_ = false;
};

}  // namespace tv
