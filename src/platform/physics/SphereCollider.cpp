/*
 * Turns a ball's local centre and radius into a scaled sphere shape, and hashes the same two
 * fields into the shape's key.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflection.h"

namespace tv {

ShapeDef SphereCollider::BuildShape(glm::vec3 scale) const {
  ShapeDef s;
  s.kind = ShapeKind::Sphere;
  s.center = center * scale;
  const glm::vec3 a = glm::abs(scale);
  // The ball stays round under uneven scale: radius 0.5 at scale (1, -3, 2) becomes 1.5.
  s.radius = std::abs(radius) * std::max({a.x, a.y, a.z});
  return s;
}

std::uint64_t SphereCollider::ShapeKey() const {
  std::uint64_t k = 2;
  for (int i = 0; i < 3; ++i) k = detail::HashFloat(k, center[i]);
  return detail::HashFloat(k, radius);
}

TV_COMPONENT(SphereCollider, Collider) {
  t.Field("center", &SphereCollider::center);
  t.Field("radius", &SphereCollider::radius);
}

}  // namespace tv
