#pragma once
// TurretGattlingRotate: spins a turret's barrels. Enabling sets the spin to full; every frame it turns and the
// spin dies away at 200 degrees per second each second, so a disabled spinner stops at once.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tv {

class TurretGattlingRotate : public Component {
 public:
  /// Full spin, degrees per second about the local axes.
  glm::vec3 _rotation{0.f};
  /// The present spin.
  glm::vec3 _rotationCurrent{0.f};

  /// How fast the spin dies away, degrees per second each second.
  static constexpr float SpinDecay = 200.f;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace tv
