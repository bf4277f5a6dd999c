/*
 * Each frame the looker is aimed first, then its fresh yaw is read back as the goal for the smooth
 * part, so that order must stay.
 */
#include "units/AISmoothLookAT.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(AISmoothLookAT, Component) {
  t.Field("target", &AISmoothLookAT::target);
  t.Field("looker", &AISmoothLookAT::looker);
  t.Field("Xsmoothlooker", &AISmoothLookAT::Xsmoothlooker);
  t.Field("Ysmoothlooker", &AISmoothLookAT::Ysmoothlooker);
  t.Field("Xspeed", &AISmoothLookAT::Xspeed);
  t.Field("Yspeed", &AISmoothLookAT::Yspeed);
}

void AISmoothLookAT::Update() {
  const Transform* aim = target.get();
  if (!aim) return;
  Transform* look = looker.get();
  if (!look) return;
  look->LookAt(aim);
  Transform* smooth = Xsmoothlooker.get();
  if (!smooth) return;
  const float yaw = QuatToEuler(look->rotation()).y;
  const glm::quat wanted = EulerToQuat(glm::vec3(0.f, yaw, 0.f));
  // At Xspeed 2 a 0.02 s frame gives 0.04, closing 4% of the remaining angle; the clamp keeps a
  // long frame from turning past the goal.
  const float f = std::clamp(Time::deltaTime() * Xspeed, 0.f, 1.f);
  smooth->SetRotation(glm::slerp(smooth->rotation(), wanted, f));
}

}  // namespace tv
