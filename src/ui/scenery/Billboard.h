#pragma once
// Turns to face the main camera every frame, with world down as its up direction.
#include "platform/core/Component.h"

namespace tv {

class Billboard : public Component {
 public:
  void Update() override;
};

}  // namespace tv
