#pragma once
// Hides its object `_deactivateTime` seconds after each enable (a muzzle flash shown for every shot).
#include "platform/core/Component.h"

namespace tv {

class DeactivateAfterTime : public Component {
 public:
  float _deactivateTime = 0.1f;
  float _timer = 0.f;
  void OnEnable() override { _timer = 0.f; }
  void Update() override;
};

}  // namespace tv
