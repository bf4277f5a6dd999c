/*
 * Builds a plane through the collider's own origin, facing up, or down when the y scale is
 * negative.
 */
#include "platform/physics/PlaneCollider.h"

#include "platform/core/Reflection.h"

namespace tv {

ShapeDef PlaneCollider::BuildShape(glm::vec3 scale) const {
  ShapeDef s;
  s.kind = ShapeKind::Plane;
  s.normal = {0.0f, scale.y < 0.0f ? -1.0f : 1.0f, 0.0f};
  s.offset = 0.0f;
  return s;
}

TV_COMPONENT(PlaneCollider, Collider) {}

}  // namespace tv
