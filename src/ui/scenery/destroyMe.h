#pragma once
// Removes its object once `deathtimer` seconds of game time have passed (on reaching it).
#include "platform/core/Component.h"

namespace tv {

class destroyMe : public Component {
 public:
  float deathtimer = 10.f;
  float timer = 0.f;
  void Update() override;
};

}  // namespace tv
