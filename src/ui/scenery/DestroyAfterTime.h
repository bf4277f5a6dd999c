#pragma once
// Removes its object strictly after `TimerMax` seconds of game time.
#include "platform/core/Component.h"

namespace tv {

class DestroyAfterTime : public Component {
 public:
  float TimerMax = 5.f;
  float _timer = 0.f;
  void Update() override;
};

}  // namespace tv
