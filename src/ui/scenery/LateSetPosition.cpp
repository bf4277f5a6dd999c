/*
 * Copies the target's world pose each frame, after Update has had its chance to move it; without a
 * target the pose is left alone.
 */
#include "ui/scenery/LateSetPosition.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(LateSetPosition, Component) {
  t.Field("_target", &LateSetPosition::_target);
}

void LateSetPosition::LateUpdate() {
  if (const GameObject* t = _target.get()) transform()->SetPositionAndRotation(t->transform()->position(), t->transform()->rotation());
}

}  // namespace tv
