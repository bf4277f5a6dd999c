#pragma once
// Turns the sun slowly in its own axes, degrees per second about x and y.
#include "platform/core/Component.h"

namespace tv {

class SunControl : public Component {
 public:
  float sunRotationSpeed_x = 0.f;
  float sunRotationSpeed_y = 0.f;
  void Update() override;
};

}  // namespace tv
