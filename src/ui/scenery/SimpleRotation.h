#pragma once
// Spins its object about its own up axis, `speed` degrees per second (clockwise seen from above).
#include "platform/core/Component.h"

namespace tv {

class SimpleRotation : public Component {
 public:
  float speed = 0.f;
  void Update() override;
};

}  // namespace tv
