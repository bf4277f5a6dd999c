/*
 * The integer range yields 0 to 359, so no heading is counted twice as both 0 and 360.
 */
#include "ui/scenery/RotateOnStart.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(RotateOnStart, Component) {}

void RotateOnStart::Start() { transform()->Rotate(glm::vec3(0, 1, 0), static_cast<float>(Random::Range(0, 360))); }

}  // namespace tv
