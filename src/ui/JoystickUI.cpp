/*
 * Passes the scene's on/off call, reached through the registered method name, to the joystick's
 * group object; an unset group is skipped.
 */
#include "ui/JoystickUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/fps/TouchJoystick.h"

namespace tv {

TV_COMPONENT(JoystickUI, Component) {
  t.Field("_joystickFull", &JoystickUI::_joystickFull);
  t.Field("Joystick", &JoystickUI::Joystick);
  t.Method("SetJoystickActive", &JoystickUI::SetJoystickActive);
}

void JoystickUI::SetJoystickActive(bool active) {
  if (GameObject* full = _joystickFull.get()) full->SetActive(active);
}

}  // namespace tv
