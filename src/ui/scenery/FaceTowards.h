#pragma once
// Turns a transform to face a world point, keeping its rotation when the point is where it stands (no direction).
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Transform.h"

namespace tv {

inline void FaceTowards(Transform& t, const glm::vec3& point, const glm::vec3& up) {
  const glm::vec3 d = point - t.position();
  if (glm::dot(d, d) < 1e-12f) return;
  t.LookAt(point, up);
}

}  // namespace tv
