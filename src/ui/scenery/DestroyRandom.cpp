/*
 * One draw decides for the object and its companions together: 0.5 or less keeps them all, more
 * destroys them all, skipping empty handles.
 */
#include "ui/scenery/DestroyRandom.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(DestroyRandom, Component) {
  t.Field("_additional", &DestroyRandom::_additional);
}

void DestroyRandom::Start() {
  if (Random::value() <= 0.5f) return;
  for (const Handle<GameObject>& extra : _additional)
    if (GameObject* go = extra.get()) Object::Destroy(go);
  Object::Destroy(gameObject());
}

}  // namespace tv
