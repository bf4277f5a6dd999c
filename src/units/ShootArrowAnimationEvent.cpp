/*
 * Relays animation events to the archer component, which does the work; without one, both events
 * do nothing.
 */
#include "units/ShootArrowAnimationEvent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "units/archer.h"

namespace tv {

TV_COMPONENT(ShootArrowAnimationEvent, Component) {
  t.Field("_archer", &ShootArrowAnimationEvent::_archer);
  // The clips reach these methods by name, so the strings must match the names used in the clips.
  t.Method("OnShoot", &ShootArrowAnimationEvent::OnShoot);
  t.Method("OnStop", &ShootArrowAnimationEvent::OnStop);
}

void ShootArrowAnimationEvent::Awake() {
  // A handle set beforehand wins over the lookup.
  if (!_archer) _archer = GetComponent<archer>();
}

void ShootArrowAnimationEvent::OnShoot() {
  if (archer* a = _archer.get()) a->ShootVisualArrow();
}

void ShootArrowAnimationEvent::OnStop() {
  if (archer* a = _archer.get()) a->ForceStopShooting();
}

}  // namespace tv
