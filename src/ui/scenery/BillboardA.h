#pragma once
// Turns to face the main camera every frame, upright (world up as its up direction).
#include "platform/core/Component.h"

namespace tv {

class BillboardA : public Component {
 public:
  void Update() override;
};

}  // namespace tv
