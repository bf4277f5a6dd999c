/*
 * Builds a capsule shape from local settings and object scale, and hashes each setting that
 * BuildShape reads, so a new one belongs in ShapeKey too.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflection.h"

namespace tv {

ShapeDef CapsuleCollider::BuildShape(glm::vec3 scale) const {
  ShapeDef s;
  s.kind = ShapeKind::Capsule;
  // Keeps the axis a valid vector index; a direction of 5 becomes 2.
  s.axis = std::clamp(direction, 0, 2);
  s.center = center * scale;
  const glm::vec3 a = glm::abs(scale);
  // With axis 1 and scale (2, 3, -4), the cross scale is 4, so radius 0.5 becomes 2.
  const float cross = std::max(a[(s.axis + 1) % 3], a[(s.axis + 2) % 3]);
  s.radius = std::abs(radius) * cross;
  s.height = std::abs(height) * a[s.axis];
  return s;
}

std::uint64_t CapsuleCollider::ShapeKey() const {
  std::uint64_t k = 3;
  for (int i = 0; i < 3; ++i) k = detail::HashFloat(k, center[i]);
  k = detail::HashFloat(detail::HashFloat(k, radius), height);
  return detail::HashFloat(k, static_cast<float>(direction));
}

TV_COMPONENT(CapsuleCollider, Collider) {
  t.Field("center", &CapsuleCollider::center);
  t.Field("radius", &CapsuleCollider::radius);
  t.Field("height", &CapsuleCollider::height);
  t.Field("direction", &CapsuleCollider::direction);
}

}  // namespace tv
