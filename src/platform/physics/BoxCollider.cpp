/*
 * Turns the box's local settings into a world-scale shape and a key that reveals changes to them.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Reflection.h"

namespace tv {

ShapeDef BoxCollider::BuildShape(glm::vec3 scale) const {
  ShapeDef s;
  s.kind = ShapeKind::Box;
  s.center = center * scale;
  // A mirrored scale still gives positive extents: size 1 at scale -2 yields 1.
  s.halfExtents = glm::abs(size * scale) * 0.5f;
  return s;
}

std::uint64_t BoxCollider::ShapeKey() const {
  std::uint64_t k = 1;
  for (int i = 0; i < 3; ++i) k = detail::HashFloat(detail::HashFloat(k, center[i]), size[i]);
  return k;
}

TV_COMPONENT(BoxCollider, Collider) {
  t.Field("center", &BoxCollider::center);
  t.Field("size", &BoxCollider::size);
}

}  // namespace tv
