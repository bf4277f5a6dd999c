/*
 * Forwards press and release to the touch controls, which are looked up by name on every event, so
 * no pointer is kept that could go stale; without them the event does nothing.
 */
#include "multiplayer/PanButton.h"

#include "multiplayer/MobileMultiplayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(PanButton, Component) { t.Field("direction", &PanButton::direction); }

namespace {
MobileMultiplayer* Controls() {
  GameObject* m = GameObject::Find("Mobile multiplayer");
  return m ? m->GetComponent<MobileMultiplayer>() : nullptr;
}
}  // namespace

void PanButton::OnPointerDown(const PointerEventData&) {
  if (MobileMultiplayer* m = Controls()) m->moveCameraButtonDown(direction);
}

void PanButton::OnPointerUp(const PointerEventData&) {
  if (MobileMultiplayer* m = Controls()) m->moveCameraButtonUp(direction);
}

}  // namespace tv
