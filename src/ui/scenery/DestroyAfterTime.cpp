/*
 * Adds up frame times and asks for destruction on the first update whose total is past the limit.
 */
#include "ui/scenery/DestroyAfterTime.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(DestroyAfterTime, Component) {
  t.Field("TimerMax", &DestroyAfterTime::TimerMax);
}

void DestroyAfterTime::Update() {
  _timer += Time::deltaTime();
  if (_timer > TimerMax) Object::Destroy(gameObject());
}

}  // namespace tv
