/*
 * Moves its object every frame by speed times frame time, so the drift does not depend on frame
 * rate: speed 2 over 0.05 s moves it 0.1.
 */
#include "ui/CameraControl.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(CameraControl, Component) {
  t.Field("cameraMoveSpeed_x", &CameraControl::cameraMoveSpeed_x);
  t.Field("cameraMoveSpeed_y", &CameraControl::cameraMoveSpeed_y);
  t.Field("cameraMoveSpeed_z", &CameraControl::cameraMoveSpeed_z);
}

void CameraControl::Update() {
  const float dt = Time::deltaTime();
  transform()->Translate({cameraMoveSpeed_x * dt, cameraMoveSpeed_y * dt, cameraMoveSpeed_z * dt}, Space::Self);
}

}  // namespace tv
