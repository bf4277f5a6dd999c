#pragma once
// TankCharacterHumvee: the wheeled tank. It drives as the tracked tank does without the flank offset or the jitter,
// side-steps by 10, spins its wheels while it drives, and fires a grenade salvo ("Game/ShootStreak") at the far
// target instead of a single shell.
#include "units/TankDrive.h"

namespace tv {

class TankCharacterHumvee : public BaseCharacter, public TankDrive<TankCharacterHumvee> {
 public:
  /// The wheels, switched with the tread scrollers (may be absent).
  Handle<TankRotatingWheels> _tankRotatingWheels;

  static constexpr const char* KindName = "TankCharacterHumvee";
  static constexpr TankRow Row{.aiTimerAfterDestination = 0.744f, .nearOverrides = true};

  /// The salvo at the far target, turned as the Humvee is; its grenades take the Humvee's side.
  void StartActionShooting();

 protected:
  void OnStart() override { StartTank(); }
  void OnUpdate() override { UpdateTank(); }
  void OnRecieveDamage() override { UpdateSmoke(); }
  void SetNewOpponent(Transform* opponent) override { AimTurret(opponent); }
  void OnTriggerEnter(Collider* other) override { CrushAnyEnemy(other); }
};

}  // namespace tv
