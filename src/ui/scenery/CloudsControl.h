#pragma once
// Drifts clouds in their own x and z axes, units per second.
#include "platform/core/Component.h"

namespace tv {

class CloudsControl : public Component {
 public:
  float cloudsMoveSpeed_x = 0.f;
  float cloudsMoveSpeed_z = 0.f;
  void Update() override;
};

}  // namespace tv
