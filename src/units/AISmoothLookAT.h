#pragma once
// AISmoothLookAT: aims a gun at its owner's target. The looker points straight at the target; the smooth part
// follows only the looker's turn about the vertical, easing towards it.
#include "platform/core/Component.h"

namespace tv {

class AISmoothLookAT : public Component {
 public:
  /// Set by the owning tank or turret; nothing turns while it is unset or gone.
  Handle<Transform> target;
  /// Turns fully towards the target every frame.
  Handle<Transform> looker;
  /// Eases towards the looker's yaw at Xspeed (fraction per second, clamped to a whole turn per frame).
  Handle<Transform> Xsmoothlooker;
  /// Carried for the templates; not used.
  Handle<Transform> Ysmoothlooker;
  float Xspeed = 2.f;
  float Yspeed = 2.f;

 protected:
  void Update() override;
};

}  // namespace tv
