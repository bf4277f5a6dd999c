/*
 * Turns the object by its present spin each frame and then shortens that spin, so one enable gives
 * a turn that runs down by itself.
 */
#include "units/TurretGattlingRotate.h"

#include <glm/geometric.hpp>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(TurretGattlingRotate, Component) {
  t.Field("_rotation", &TurretGattlingRotate::_rotation);
}

void TurretGattlingRotate::OnEnable() { _rotationCurrent = _rotation; }

void TurretGattlingRotate::Update() {
  const float dt = Time::deltaTime();
  transform()->Rotate(_rotationCurrent * dt, Space::Self);
  // A vector step towards zero, no overshoot.
  const float len = glm::length(_rotationCurrent);
  const float step = SpinDecay * dt;
  // At 360 degrees per second and dt 0.02 the step is 4, so the spin is scaled by 356/360. The
  // comparison also catches zero length before the division.
  _rotationCurrent = len <= step ? glm::vec3(0.f) : _rotationCurrent * ((len - step) / len);
}

}  // namespace tv
