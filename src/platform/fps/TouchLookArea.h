#pragma once
// TouchLookArea: a part of the screen where dragging a finger turns the view. A finger that comes down inside the
// object's rect, and not on a widget that catches the pointer, turns the view until it is lifted; its movement in
// pixels times `sensitivity` is the turn in degrees (x to the right, y upwards).
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace tv {

class TouchLookArea : public Component {
 public:
  /// Degrees per pixel of finger movement.
  float sensitivity = 0.15f;

  /// The turn gathered since the last call, then zero.
  glm::vec2 TakeDelta();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  int finger_ = -1;
  glm::vec2 delta_{0.f};
};

}  // namespace tv
