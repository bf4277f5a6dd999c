#pragma once
// Arrow: the projectile of archers, riflemen, rocket soldiers and missile tanks. A physics body that flies under
// gravity, bursts on its first touch with anything but its shooter (or sticks in an enemy unit) or when it falls
// below the floor height, shows a hit effect and, with splash, hurts the opposing units around it.
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class Collider;

class Arrow : public Component {
 public:
  /// The shooter's object: touching it does nothing. Set by the launcher.
  Handle<GameObject> arrowOwner;
  /// On hitting an enemy unit: vanish (true) or stick in it (false).
  bool _destroyOnEnemyCollision = false;
  Prefab _hitFx;
  /// Used instead of `_hitFx` above AirHeight.
  Prefab _hitFxInAir;
  /// A hit effect has been made.
  bool _createdFX = false;
  /// Trail left behind (detached, fading) when the projectile ends.
  Handle<GameObject> _detachableParticles;
  bool _splashDamage = false;
  float _splashDamageRadius = 20.f;
  /// Splash scale against infantry.
  float _splashDamageAmount = 20.f;
  /// The projectile belongs to the enemy side (the archer add-on sets it at every launch).
  bool IsEnemy = false;
  /// Below this height the projectile bursts.
  float _floorExplodeHeight = 2.7f;
  /// Splash scale against tanks.
  float _baseDamage = 1.f;

  /// Hit effects above this height are the in-air ones.
  static constexpr float AirHeight = 4.5f;

  /// The projectile has burst (or stuck): it never bursts again.
  bool burst() const { return _burst; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  /// Clones the hit effect once: the in-air one above AirHeight when set, else the ground one.
  void CreateFX();
  /// Leaves the trail behind to fade out on its own.
  void DetachParticles();
  /// Hurts the opposing side's units within the splash radius (with `_splashDamage` only).
  void CauseSplashDamage();

 private:
  /// Trail, effect, splash, then the projectile goes and the explosion sounds.
  void Burst();
  void Stop();
  bool _burst = false;
};

}  // namespace tv
