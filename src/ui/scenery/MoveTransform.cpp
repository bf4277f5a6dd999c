/*
 * Scales the velocity by the frame time, so the distance covered per second does not depend on the
 * frame rate.
 */
#include "ui/scenery/MoveTransform.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(MoveTransform, Component) {
  t.Field("_direction", &MoveTransform::_direction);
  t.Field("_space", &MoveTransform::_space);
}

void MoveTransform::Update() { transform()->Translate(_direction * Time::deltaTime(), _space); }

}  // namespace tv
