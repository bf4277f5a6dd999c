/*
 * Negates the existing x scale on a draw above 0.5, so the size is kept and an already mirrored
 * object flips back.
 */
#include "ui/scenery/RandomFlipX.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(RandomFlipX, Component) {}

void RandomFlipX::Start() {
  if (Random::value() <= 0.5f) return;
  glm::vec3 s = transform()->localScale();
  s.x = -s.x;
  transform()->SetLocalScale(s);
}

}  // namespace tv
