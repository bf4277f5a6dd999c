/*
 * Adds the turn to the current rotation, so it builds up unless something resets the rotation
 * between frames.
 */
#include "ui/scenery/LateRotate.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(LateRotate, Component) {
  t.Field("_rotation", &LateRotate::_rotation);
}

void LateRotate::LateUpdate() { transform()->Rotate(_rotation); }

}  // namespace tv
