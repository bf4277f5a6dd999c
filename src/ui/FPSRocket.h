#pragma once
// FPSRocket: a rocket of the rocket and airstrike modes. It flies straight along its own forward axis at 30 units
// per second and bursts once: below height 3.3, or on the first collider within 1 unit ahead. The burst hurts
// every enemy unit (any kind) within 15 of the point below it. A rocket that has flown 20 s without bursting is
// removed.
#include "platform/core/Component.h"

namespace tv {

class FPSRocket : public Component {
 public:
  static constexpr float Speed = 30.f;
  static constexpr float BurstHeight = 3.3f;
  static constexpr float LookAhead = 1.f;
  static constexpr float BlastRadius = 15.f;
  static constexpr float BlastDamage = 150.f;
  static constexpr float MaxFlightTime = 20.f;

  bool exploded() const { return _exploded; }
  /// The burst: effect, sound, damage, removal. Runs once.
  void Explode();

 protected:
  void Update() override;

 private:
  float _flightTime = 0.f;
  bool _exploded = false;
};

}  // namespace tv
