/*
 * Sums frame times and asks for destruction once the total reaches the limit; a limit of 0 acts on
 * the first update.
 */
#include "ui/scenery/destroyMe.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(destroyMe, Component) {
  t.Field("deathtimer", &destroyMe::deathtimer);
}

void destroyMe::Update() {
  timer += Time::deltaTime();
  if (timer >= deathtimer) Object::Destroy(gameObject());
}

}  // namespace tv
