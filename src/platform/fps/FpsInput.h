#pragma once
// FpsInput: the first-person player's event handler. The touch interface (through its interface manager) and the
// keyboard feed it; the controller and the weapon read it. Presses are latched until read, so a press made after
// the player's update still counts in the next frame.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace tv {

class FpsInput : public Component {
 public:
  /// Walking: x sideways, y forwards, each -1..1 (the touch joystick); the keys add to it.
  void SetMove(glm::vec2 value) { move_ = value; }
  /// Turning: degrees of yaw (x, to the right) and pitch (y, upwards) to apply once.
  void AddLook(glm::vec2 degrees) { look_ += degrees; }
  void PressFire() { fire_ = true; }
  void PressReload() { reload_ = true; }

  /// The walk of this frame: the joystick plus W A S D (and the arrow keys), clamped to length 1.
  glm::vec2 move() const;
  /// The turn gathered since the last read, then zero.
  glm::vec2 TakeLook();
  bool TakeFire();
  bool TakeReload();

  /// W A S D / arrows drive the walk too (the window's keyboard).
  bool useKeyboard = true;

 private:
  glm::vec2 move_{0.f};
  glm::vec2 look_{0.f};
  bool fire_ = false;
  bool reload_ = false;
};

}  // namespace tv
