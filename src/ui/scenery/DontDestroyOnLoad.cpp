/*
 * Marks the topmost ancestor instead of this object, so the whole hierarchy it belongs to
 * persists.
 */
#include "ui/scenery/DontDestroyOnLoad.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(DontDestroyOnLoad, Component) {}

void DontDestroyOnLoad::Awake() { transform()->root()->gameObject()->DontDestroyOnLoad(); }

}  // namespace tv
