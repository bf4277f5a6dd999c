/*
 * Builds the ground's collision shape: a heightfield when the samples form a square grid,
 * otherwise a flat box. ShapeKey hashes the size, resolution, sample count and version counter but
 * not the samples, so new values at an unchanged count alter the key only through RefreshShape.
 */
#include "platform/physics/TerrainCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace tv {

ShapeDef TerrainCollider::BuildShape(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(size * scale);
  ShapeDef shape;
  // Below 2 there is no cell to span, so 0 selects the flat box and keeps the division by
  // resolution - 1 away from zero.
  const std::size_t expected = resolution >= 2 ? static_cast<std::size_t>(resolution) * resolution : 0;
  if (resolution != 0 && heights.size() != expected && !reported_) {
    reported_ = true;
    Debug::LogWarning("TerrainCollider on '" + gameObject()->name() + "': " + std::to_string(heights.size()) +
                      " heights do not make a grid of resolution " + std::to_string(resolution) +
                      "; the ground is flat");
  }
  if (expected == 0 || heights.size() != expected) {
    constexpr float kThickness = 1.0f;  // deep enough that fast bodies do not pass through
    shape.kind = ShapeKind::Box;
    shape.halfExtents = {s.x * 0.5f, kThickness * 0.5f, s.z * 0.5f};
    // Half a thickness down puts the top face at y = 0.
    shape.center = {s.x * 0.5f, -kThickness * 0.5f, s.z * 0.5f};
    return shape;
  }
  shape.kind = ShapeKind::Heightfield;
  shape.rows = shape.cols = resolution;
  shape.cellSize = {s.x / static_cast<float>(resolution - 1), s.z / static_cast<float>(resolution - 1)};
  shape.heights.resize(heights.size());
  // A NaN or infinite sample becomes height 0.
  for (std::size_t i = 0; i < heights.size(); ++i)
    shape.heights[i] = std::isfinite(heights[i]) ? heights[i] * s.y : 0.0f;
  return shape;
}

std::uint64_t TerrainCollider::ShapeKey() const {
  std::uint64_t k = 5;
  for (int i = 0; i < 3; ++i) k = detail::HashFloat(k, size[i]);
  k = detail::HashFloat(k, static_cast<float>(resolution));
  k = detail::HashFloat(k, static_cast<float>(heights.size()));
  return detail::HashFloat(k, static_cast<float>(version_));
}

TV_COMPONENT(TerrainCollider, Collider) {
  t.Field("size", &TerrainCollider::size);
  t.Field("resolution", &TerrainCollider::resolution);
  t.Field("heights", &TerrainCollider::heights);
}

}  // namespace tv
