#pragma once
// Stand-in for the camera aspect component: only its static start position, which the action modes save and restore.
#include <glm/vec3.hpp>

namespace tv {

struct CameraAspect {
  /// The main camera's local position when the last action mode was entered.
  static inline glm::vec3 CameraStartPos{0.f};
};

}  // namespace tv
