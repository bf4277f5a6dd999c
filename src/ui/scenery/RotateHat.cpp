/*
 * Draws a whole-degree angle for each axis, -10 to 9 since the integer range excludes its upper
 * bound, and adds them to the current rotation.
 */
#include "ui/scenery/RotateHat.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(RotateHat, Component) {}

void RotateHat::Start() {
  const int x = Random::Range(-10, 10);
  const int y = Random::Range(-10, 10);
  const int z = Random::Range(-10, 10);
  transform()->Rotate(glm::vec3(x, y, z));
}

}  // namespace tv
