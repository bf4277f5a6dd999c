/*
 * Hands the whole wait to one delayed Destroy call, so no timer runs here.
 */
#include "ui/scenery/DeleteParticles.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(DeleteParticles, Component) {
  t.Field("lifetime", &DeleteParticles::lifetime);
}

void DeleteParticles::Start() { Object::Destroy(gameObject(), lifetime); }

}  // namespace tv
