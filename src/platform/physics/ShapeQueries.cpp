/*
 * Tests rays and spheres against simple shapes by direct geometry, in the shape's own space.
 * Raycast and SphereOverlaps pick the test by shape kind; callers bring their points into that
 * space and take results back out. Ray directions must have unit length, since the formulas rely
 * on it and distances are returned in the same units. A ray that starts inside a shape does not
 * hit it.
 */
#include "platform/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace tv::shape_queries {
namespace {

// Below this a direction counts as parallel to a face or axis, which avoids dividing by almost
// zero.
constexpr float kParallel = 1e-8f;

glm::vec3 AxisVector(int axis) {
  glm::vec3 v(0.0f);
  v[std::clamp(axis, 0, 2)] = 1.0f;
  return v;
}

// Solves the quadratic for the distance, with its leading term dropped because d has unit length.
// From (-5, 0, 0) along x at a unit sphere in the origin: c is 24, b is -5, disc is 1, and the hit
// is at 5 - 1 = 4.
std::optional<LocalHit> RaySphere(glm::vec3 center, float radius, glm::vec3 o, glm::vec3 d, float maxT) {
  const glm::vec3 oc = o - center;
  const float c = glm::dot(oc, oc) - radius * radius;
  if (c < 0.0f) return std::nullopt;  // starts inside
  const float b = glm::dot(oc, d);
  if (b > 0.0f) return std::nullopt;  // pointing away
  const float disc = b * b - c;
  if (disc < 0.0f) return std::nullopt;
  // For a start on the surface, rounding can push the result slightly below zero, so it is
  // clamped.
  const float t = std::max(0.0f, -b - std::sqrt(disc));
  if (t > maxT) return std::nullopt;
  return LocalHit{t, glm::normalize(o + d * t - center)};
}

std::optional<LocalHit> RayBox(glm::vec3 half, glm::vec3 o, glm::vec3 d, float maxT) {
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < kParallel) {
      // A ray parallel to this pair of faces never crosses them: it either misses the box or
      // leaves the decision to the other axes.
      if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
      continue;
    }
    const float inv = 1.0f / d[i];
    float t0 = (-half[i] - o[i]) * inv;
    float t1 = (half[i] - o[i]) * inv;
    if (t0 > t1) std::swap(t0, t1);
    // The last face plane to be entered is the one actually hit, so its axis gives the normal.
    // From (-3, 0, 0) along x at half extents of 1, x is entered at 2 and the normal is -x.
    if (t0 > tNear) {
      tNear = t0;
      nearAxis = i;
    }
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return std::nullopt;
  }
  if (nearAxis < 0 || tNear < 0.0f || tNear > maxT) return std::nullopt;  // inside, behind or too far
  glm::vec3 n(0.0f);
  n[nearAxis] = d[nearAxis] > 0.0f ? -1.0f : 1.0f;
  return LocalHit{tNear, n};
}

float DistanceToSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3* closest) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment of zero length has no direction, so its start is used as the nearest point.
  const float s = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  const glm::vec3 q = a + ab * s;
  if (closest) *closest = q;
  return glm::length(p - q);
}

std::optional<LocalHit> RayCapsule(glm::vec3 a, glm::vec3 b, float r, glm::vec3 o, glm::vec3 d, float maxT) {
  if (DistanceToSegment(o, a, b, nullptr) < r) return std::nullopt;  // starts inside
  std::optional<LocalHit> best;
  auto keep = [&](std::optional<LocalHit> h) {
    if (h && (!best || h->distance < best->distance)) best = h;
  };
  // Side of the cylinder part: solve |(o + t d - a) x axis| = r with the foot inside the segment.
  const glm::vec3 ba = b - a;
  const float baba = glm::dot(ba, ba);
  if (baba > 0.0f) {
    const glm::vec3 oa = o - a;
    const float bard = glm::dot(ba, d);
    const float baoa = glm::dot(ba, oa);
    const float qa = baba - bard * bard;
    // A ray along the axis cannot enter through the side, so only the end spheres are left to hit
    // it.
    if (qa > kParallel * baba) {
      const float qb = baba * glm::dot(oa, d) - baoa * bard;
      const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
      const float disc = qb * qb - qa * qc;
      if (disc >= 0.0f) {
        const float t = (-qb - std::sqrt(disc)) / qa;
        // Position along the axis, scaled by the squared length, so 0 to baba spans the segment.
        // For ends at y -1 and 1, radius 0.5 and a ray from (-3, 0, 0) along x, t is 2.5 and y is
        // 2 of 4: a hit on the side.
        const float y = baoa + t * bard;
        if (t >= 0.0f && t <= maxT && y > 0.0f && y < baba) {
          const glm::vec3 p = o + d * t;
          const glm::vec3 foot = a + ba * (y / baba);
          keep(LocalHit{t, glm::normalize(p - foot)});
        }
      }
    }
  }
  // The caps are tested as whole spheres; keep() takes the nearest of these and the side. With a
  // zero-length segment they coincide and the capsule is a plain sphere.
  keep(RaySphere(a, r, o, d, maxT));
  keep(RaySphere(b, r, o, d, maxT));
  return best;
}

std::optional<LocalHit> RayPlane(glm::vec3 n, float offset, glm::vec3 o, glm::vec3 d, float maxT) {
  const float height = glm::dot(n, o) - offset;
  const float along = glm::dot(n, d);
  if (height < 0.0f || along >= -kParallel) return std::nullopt;  // behind it, or not heading into it
  // Height over the rate of descent: from 10 above, straight down gives 10 and a 45 degree slope
  // about 14.1.
  const float t = height / -along;
  if (t > maxT) return std::nullopt;
  return LocalHit{t, n};
}

}  // namespace

float CapsuleHalfSegment(const ShapeDef& shape) {
  // Height includes both caps: height 2 with radius 0.5 leaves 0.5 on each side of the centre. A
  // height below twice the radius gives 0, a sphere.
  return std::max(0.0f, shape.height * 0.5f - shape.radius);
}

std::optional<LocalHit> Raycast(const ShapeDef& shape, glm::vec3 origin, glm::vec3 dir, float maxDistance) {
  switch (shape.kind) {
    case ShapeKind::Box: return RayBox(shape.halfExtents, origin, dir, maxDistance);
    case ShapeKind::Sphere: return RaySphere(glm::vec3(0.0f), shape.radius, origin, dir, maxDistance);
    case ShapeKind::Capsule: {
      const glm::vec3 h = AxisVector(shape.axis) * CapsuleHalfSegment(shape);
      return RayCapsule(-h, h, shape.radius, origin, dir, maxDistance);
    }
    case ShapeKind::Plane: return RayPlane(shape.normal, shape.offset, origin, dir, maxDistance);
    case ShapeKind::None:
    case ShapeKind::Heightfield: break;
  }
  // Heightfields end here without a hit; PhysicsWorld sends them to Bullet's tests instead.
  return std::nullopt;
}

bool SphereOverlaps(const ShapeDef& shape, glm::vec3 c, float radius) {
  switch (shape.kind) {
    case ShapeKind::Box: {
      // Clamping gives the box point nearest to the centre. A centre inside the box is its own
      // nearest point, so it overlaps even with radius 0.
      const glm::vec3 q = glm::clamp(c, -shape.halfExtents, shape.halfExtents);
      const glm::vec3 d = c - q;
      return glm::dot(d, d) <= radius * radius;
    }
    case ShapeKind::Sphere: return glm::length(c) <= shape.radius + radius;
    case ShapeKind::Capsule: {
      const glm::vec3 h = AxisVector(shape.axis) * CapsuleHalfSegment(shape);
      return DistanceToSegment(c, -h, h, nullptr) <= shape.radius + radius;
    }
    // The distance is signed, so a centre anywhere below the plane overlaps, however deep.
    case ShapeKind::Plane: return glm::dot(shape.normal, c) - shape.offset <= radius;
    case ShapeKind::None:
    case ShapeKind::Heightfield: break;
  }
  return false;
}

}  // namespace tv::shape_queries
