/*
 * Both angles are scaled by the frame time and added to the current rotation in one Rotate call,
 * with no turn asked for about z.
 */
#include "ui/scenery/SunControl.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(SunControl, Component) {
  t.Field("sunRotationSpeed_x", &SunControl::sunRotationSpeed_x);
  t.Field("sunRotationSpeed_y", &SunControl::sunRotationSpeed_y);
}

void SunControl::Update() {
  const float dt = Time::deltaTime();
  transform()->Rotate(glm::vec3(sunRotationSpeed_x * dt, sunRotationSpeed_y * dt, 0.f));
}

}  // namespace tv
