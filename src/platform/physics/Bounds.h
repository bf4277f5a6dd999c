// Bounds: a world-space axis-aligned box, as colliders report their extent.
#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace tv {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};  ///< full edge lengths (metres)

  Bounds() = default;
  Bounds(glm::vec3 c, glm::vec3 s) : center(c), size(s) {}
  static Bounds FromMinMax(glm::vec3 lo, glm::vec3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

  glm::vec3 extents() const { return size * 0.5f; }
  glm::vec3 min() const { return center - extents(); }
  glm::vec3 max() const { return center + extents(); }
  /// Inside or on the boundary.
  bool Contains(glm::vec3 p) const {
    return glm::all(glm::greaterThanEqual(p, min())) && glm::all(glm::lessThanEqual(p, max()));
  }
  bool Intersects(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(min(), o.max())) && glm::all(glm::lessThanEqual(o.min(), max()));
  }
  /// Grows the box to take in the point.
  void Encapsulate(glm::vec3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
};

}  // namespace tv
