/*
 * Turns the listed wheels each frame by rate times frame time, which keeps the spin independent of
 * the frame rate.
 */
#include "units/TankRotatingWheels.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(TankRotatingWheels, Component) {
  t.Field("_wheels", &TankRotatingWheels::_wheels);
  t.Field("_rotateSpeed", &TankRotatingWheels::_rotateSpeed);
}

void TankRotatingWheels::Update() {
  // At 360 degrees per second, a 0.02 s frame turns a wheel 7.2 degrees.
  const glm::vec3 step = _rotateSpeed * Time::deltaTime();
  for (const Handle<Transform>& wheel : _wheels)
    if (Transform* w = wheel.get()) w->Rotate(step, Space::Self);
}

}  // namespace tv
