/*
 * Passes its two text fields on to the display at the moment SetHud is called.
 */
#include "platform/fps/FpsTouchInterface.h"

#include "platform/core/Reflection.h"
#include "platform/fps/FpsHud.h"
#include "platform/fps/TouchJoystick.h"
#include "platform/fps/TouchLookArea.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(FpsTouchInterface, Component) {
  t.Field("joystick", &FpsTouchInterface::joystick);
  t.Field("lookArea", &FpsTouchInterface::lookArea);
  t.Field("healthText", &FpsTouchInterface::healthText);
  t.Field("ammoText", &FpsTouchInterface::ammoText);
}

void FpsTouchInterface::SetHud(FpsHud* display) {
  hud = display;
  // The labels are handed over once, so healthText and ammoText must be set before this call;
  // later changes don't reach the display.
  if (display) display->SetLabels(healthText.get(), ammoText.get());
}

}  // namespace tv
