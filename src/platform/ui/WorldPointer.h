#pragma once
// The hook through which the UI system presses world objects: the module that owns the main camera and physics
// sets it (a main-camera ray through the point, first collider hit).
#include <functional>

#include <glm/vec2.hpp>

namespace tv {

class GameObject;

struct WorldPointer {
  /// The object whose collider the ray through `screenPoint` (pixels, origin bottom-left) hits first, or null.
  /// Unset: presses never reach world objects. Process-wide; the setter owns what the function captures.
  static inline std::function<GameObject*(glm::vec2 screenPoint)> raycast;
};

}  // namespace tv
