#pragma once
// FpsTouchInterface: the first-person player's on-screen controls: the walking joystick, the look area, the fire
// and reload buttons (bound to the interface manager) and the health and ammunition text fields, which it hands to
// the player's display.
#include "platform/core/Component.h"

namespace tv {

class FpsHud;
class Text;
class TouchJoystick;
class TouchLookArea;

class FpsTouchInterface : public Component {
 public:
  Handle<TouchJoystick> joystick;
  Handle<TouchLookArea> lookArea;
  Handle<Text> healthText;
  Handle<Text> ammoText;
  /// The display whose labels are this interface's text fields.
  Handle<FpsHud> hud;

  /// Takes the player's display and registers the text fields as its health and ammunition labels.
  void SetHud(FpsHud* display);
};

}  // namespace tv
