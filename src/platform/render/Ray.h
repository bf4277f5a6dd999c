#pragma once
#include <glm/vec3.hpp>

namespace tv {

/// A half line in world space; `direction` is unit length when it comes from a camera.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0, 0, 1};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tv
