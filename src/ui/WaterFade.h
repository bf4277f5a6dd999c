#pragma once
// A water surface whose opacity pulses between clear and opaque white at `_speed` alpha units per second.
#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace tv {

class WaterFade : public Component {
 public:
  MaterialPtr _material;
  float _speed = 1.f;
  bool rising() const { return rising_; }

  void Start() override;
  void Update() override;

 private:
  bool rising_ = true;
};

}  // namespace tv
