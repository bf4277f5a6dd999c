/*
 * Scales the rate by the frame time: 90 degrees per second turns the object 1.5 degrees in a frame
 * of 1/60 s.
 */
#include "ui/scenery/RotateTransformLocal.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(RotateTransformLocal, Component) {
  t.Field("_rotation", &RotateTransformLocal::_rotation);
}

void RotateTransformLocal::Update() { transform()->Rotate(_rotation * Time::deltaTime()); }

}  // namespace tv
