#pragma once
// Tilts its object by up to 10 degrees on each axis when it starts, so no two hats sit alike.
#include "platform/core/Component.h"

namespace tv {

class RotateHat : public Component {
 public:
  void Start() override;
};

}  // namespace tv
