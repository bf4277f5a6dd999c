/*
 * The angle is negated, so a speed of 90 turns by -1.5 degrees in a frame of 1/60 s.
 */
#include "ui/scenery/SimpleRotation.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(SimpleRotation, Component) {
  t.Field("speed", &SimpleRotation::speed);
}

void SimpleRotation::Update() { transform()->Rotate(glm::vec3(0, 1, 0), -speed * Time::deltaTime()); }

}  // namespace tv
