#pragma once
// AdditionalTurret: a secondary gun of the multi-muzzle tank. Its aiming component follows the tank's far target;
// told to fire, it sets off its own blast at the target after a random delay of up to 0.5 s. A gun without an
// aiming component fires only at targets within 30 of its muzzle.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class AISmoothLookAT;
class ParticleSystem;

class AdditionalTurret : public Component {
 public:
  /// The gun's aiming component (may be absent).
  Handle<AISmoothLookAT> _aiLookAt;
  /// The muzzle point; range is measured from it when there is no aiming component.
  Handle<Transform> _frontPoint;
  Handle<ParticleSystem> _muzzleFlash;
  /// The blast it sets off.
  std::string _explosionPath = "Game/GrenadeExplosive2";
  /// Side and target of the last fire order.
  bool _isEnemy = false;
  Handle<Transform> _target;

  /// An unaimed gun reaches this far from its muzzle.
  static constexpr float UnaimedRange = 30.f;
  /// The shot follows the order after a draw in [0, this] seconds.
  static constexpr float MaxFireDelay = 0.5f;

  void SetTarget(Transform* target);
  /// Keeps only the last order: a second one before the shot replaces target and side for both shots.
  void OnFire(Transform* target, bool isEnemy);
  /// The delayed shot ("LateFire").
  void LateFire();
};

}  // namespace tv
