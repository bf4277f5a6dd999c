/*
 * Turns the routed pointer calls into the two events bound in scene data.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(EventTrigger, Component) {
  t.Field("onPointerDown", &EventTrigger::onPointerDown);
  t.Field("onPointerUp", &EventTrigger::onPointerUp);
  t.Method("PointerDown", &EventTrigger::PointerDown);
  t.Method("PointerUp", &EventTrigger::PointerUp);
}

void EventTrigger::OnPointerDown(const PointerEventData&) {
  if (isActiveAndEnabled()) onPointerDown.Invoke();
}

// Not gated on the enabled state as the press is, so calling it directly on a disabled trigger
// still raises the event.
void EventTrigger::OnPointerUp(const PointerEventData&) { onPointerUp.Invoke(); }

}  // namespace tv
