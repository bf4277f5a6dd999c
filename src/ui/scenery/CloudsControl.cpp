/*
 * Each frame's step is speed times that frame's delta time, so the drift rate does not depend on
 * the frame rate; y gets no shift.
 */
#include "ui/scenery/CloudsControl.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(CloudsControl, Component) {
  t.Field("cloudsMoveSpeed_x", &CloudsControl::cloudsMoveSpeed_x);
  t.Field("cloudsMoveSpeed_z", &CloudsControl::cloudsMoveSpeed_z);
}

void CloudsControl::Update() {
  const float dt = Time::deltaTime();
  transform()->Translate(glm::vec3(cloudsMoveSpeed_x * dt, 0.f, cloudsMoveSpeed_z * dt));
}

}  // namespace tv
