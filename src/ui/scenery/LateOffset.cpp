/*
 * Writes the position in LateUpdate, so a value set during the same frame's Update is replaced.
 */
#include "ui/scenery/LateOffset.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(LateOffset, Component) {
  t.Field("_latePos", &LateOffset::_latePos);
}

void LateOffset::LateUpdate() { transform()->SetLocalPosition(_latePos); }

}  // namespace tv
