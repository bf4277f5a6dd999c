#pragma once
// JoystickUI: shows or hides the first-person touch joystick's whole on-screen group.
#include "platform/core/Component.h"

namespace tv {

class TouchJoystick;

class JoystickUI : public Component {
 public:
  Handle<GameObject> _joystickFull;
  /// The wrapped control.
  Handle<TouchJoystick> Joystick;

  /// Bound in the scene.
  void SetJoystickActive(bool active);
};

}  // namespace tv
