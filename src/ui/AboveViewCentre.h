#pragma once
// AboveViewCentre: keeps its object `height` above the ground point at the centre of the battle camera's view,
// facing straight down (the airstrike's launch point). The ground is taken as the plane at `groundHeight`.
#include "platform/core/Component.h"

namespace tv {

class AboveViewCentre : public Component {
 public:
  float groundHeight = 3.f;
  /// Above the ground point, units.
  float height = 40.f;

 protected:
  void LateUpdate() override;
};

}  // namespace tv
