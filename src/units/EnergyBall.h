#pragma once
// EnergyBall: a homing ball. On its first frame it picks the nearest opponent of its side, flies at 10 per second
// to 2 above it and hurts it on contact (only infantry: skeletons shrug it off, bots take a double draw). Without a
// target, or after 20 s of flight, it ends gently: its particle trails are let go to fade on their own.
#include "platform/core/Component.h"

namespace tv {

class Transform;

class EnergyBall : public Component {
 public:
  /// Seconds of flight.
  float _timer = 0.f;
  /// A ball of the enemy side (set by its shooter before the first frame).
  bool _isEnemy = false;
  /// The unit the ball homes on.
  Handle<Transform> currentTarget;

  void SetIsEnemy() { _isEnemy = true; }
  bool IsEnemy() const { return _isEnemy; }
  /// Switches the trails' emission off, leaves them to fade where they are, and removes the ball.
  void NiceDestroy();
  /// Over this list: the player's own units for an enemy ball, the enemy's otherwise.
  void FindTarget();

  static constexpr float Speed = 10.f;
  static constexpr float AimHeight = 2.f;
  static constexpr float HitDistance = 0.2f;
  static constexpr float MaxFlightSeconds = 20.f;

  /// Balls fired since the counter was last cleared (the run line's `balls`).
  static long made;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Hit(Transform* target);
  bool _ended = false;
};

}  // namespace tv
