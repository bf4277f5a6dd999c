/*
 * Hides an object in Start and leaves a delayed call to show it again.
 */
#include "ui/scenery/ActivateAfterTime.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(ActivateAfterTime, Component) {
  t.Field("_objectToActivate", &ActivateAfterTime::_objectToActivate);
  t.Field("_time", &ActivateAfterTime::_time);
  t.Method("Activate", &ActivateAfterTime::Activate);
}

void ActivateAfterTime::Start() {
  if (GameObject* go = _objectToActivate.get()) go->SetActive(false);
  // The call goes by name, so this string has to match the method registered above.
  Invoke("Activate", _time);
}

void ActivateAfterTime::Activate() {
  if (GameObject* go = _objectToActivate.get()) go->SetActive(true);
}

}  // namespace tv
