/*
 * Flips a head sprite by the answer of HeadsLeft; both classes share this Update and differ in
 * MirrorWhenLeft.
 */
#include "units/HeadLook.h"

#include "platform/core/Reflection.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/SpriteRenderer.h"
#include "units/GameObjectLookLR.h"

namespace tv {

TV_COMPONENT(HeadLook, Component) {
  t.Field("_agent", &HeadLook::_agent);
  t.Field("_spriteRenderer", &HeadLook::_spriteRenderer);
}
TV_COMPONENT(HeadLookA, HeadLook) {}

void HeadLook::Update() {
  bool known = false;
  const bool left = HeadsLeft(*this, _agent.get(), &known);
  SpriteRenderer* sprite = _spriteRenderer.get();
  // Heading left gives false for HeadLook and true for HeadLookA; flipX stays as it was until the
  // heading is known.
  if (known && sprite) sprite->flipX = MirrorWhenLeft() ? left : !left;
}

}  // namespace tv
