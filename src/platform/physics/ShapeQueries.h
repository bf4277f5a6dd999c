// Exact ray and sphere tests against the primitive shapes, in the shape's own frame (its center at the
// origin, its axes the frame's axes). Used by PhysicsWorld's queries in place of Bullet's iterative casts,
// which round box corners by the collision margin and are slower.
#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace tv::shape_queries {

struct LocalHit {
  float distance = 0.0f;   ///< along the ray, metres
  glm::vec3 normal{0.0f};  ///< unit outward normal at the hit, local axes
};

/// First entry of the ray (origin, unit dir) into the shape within maxDistance. None when the origin lies
/// inside the shape (a ray never hits the shape it starts in). Box, Sphere, Capsule and Plane only.
std::optional<LocalHit> Raycast(const ShapeDef& shape, glm::vec3 origin, glm::vec3 dir, float maxDistance);

/// Whether a sphere (local centre, radius) touches or overlaps the shape. Box, Sphere, Capsule and Plane
/// only; the plane counts as the solid half-space behind it.
bool SphereOverlaps(const ShapeDef& shape, glm::vec3 center, float radius);

/// The capsule's core segment half-length (the straight part between the cap centres).
float CapsuleHalfSegment(const ShapeDef& shape);

}  // namespace tv::shape_queries
