#pragma once
// The hook through which the UI system presses world objects (OnMouseDown / OnMouseUp on the object hit).
#include <functional>

#include <glm/vec2.hpp>

namespace tv {

class GameObject;

struct WorldPointer {
  /// The object whose collider the ray through `screenPoint` (pixels, origin bottom-left) hits first, or null.
  /// Unset: MainCameraHit. Process-wide; the setter owns what the function captures.
  static inline std::function<GameObject*(glm::vec2 screenPoint)> raycast;

  /// The main camera's ray through the point, as far as its far plane, on the layers it draws: the first collider.
  static GameObject* MainCameraHit(glm::vec2 screenPoint);
};

}  // namespace tv
