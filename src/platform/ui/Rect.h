#pragma once
// Rect: an axis-aligned rectangle (x, y, width, height) in screen pixels or canvas units.
#include <algorithm>
#include <optional>

#include <glm/glm.hpp>

namespace tv {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Rect() = default;
  Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges included on the low side, excluded on the high side, so that abutting rects never both contain a point.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  /// The overlap (zero size when they do not meet).
  Rect Intersect(const Rect& o) const {
    glm::vec2 lo = glm::max(min(), o.min()), hi = glm::max(lo, glm::min(max(), o.max()));
    return MinMax(lo, hi);
  }
  glm::vec4 ToVec4() const { return {x, y, width, height}; }
  bool operator==(const Rect&) const = default;
};

/// Intersection with an optional clip: none means "unclipped".
inline std::optional<Rect> IntersectClip(const std::optional<Rect>& clip, const Rect& r) {
  return clip ? clip->Intersect(r) : r;
}

}  // namespace tv
