/*
 * Sums frame times and switches the object off on the first update whose total exceeds the limit,
 * clearing the sum as it does.
 */
#include "ui/scenery/DeactivateAfterTime.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(DeactivateAfterTime, Component) {
  t.Field("_deactivateTime", &DeactivateAfterTime::_deactivateTime);
}

void DeactivateAfterTime::Update() {
  _timer += Time::deltaTime();
  if (_timer <= _deactivateTime) return;
  _timer = 0.f;
  gameObject()->SetActive(false);
}

}  // namespace tv
