/*
 * Replaces the scale in LateUpdate each frame, so one set during Update does not last.
 */
#include "ui/scenery/LateSetScale.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(LateSetScale, Component) {
  t.Field("LateScale", &LateSetScale::LateScale);
}

void LateSetScale::LateUpdate() { transform()->SetLocalScale(LateScale); }

}  // namespace tv
