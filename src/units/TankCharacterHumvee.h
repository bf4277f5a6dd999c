#pragma once
// TankCharacterHumvee: the wheeled tank. It drives as the tracked tank does without the flank offset or the jitter,
// side-steps by 10, spins its wheels while it drives, and fires a grenade salvo ("Game/ShootStreak") at the far
// target instead of a single shell.
#include "units/TankDrive.h"

namespace tv {

class TankCharacterHumvee : public BaseCharacter, public TankDrive<TankCharacterHumvee> {
 public:
  Handle<AISmoothLookAT> TurretAI;
  Handle<ScrollingUVs> _scrollingUVsA;
  Handle<ScrollingUVs> _scrollingUVsB;
  /// The wheels, switched with the tread scrollers (may be absent).
  Handle<TankRotatingWheels> _tankRotatingWheels;
  float AIRefreshMin = 0.5f;
  float AIRefreshMax = 3.f;

  static constexpr const char* KindName = "TankCharacterHumvee";
  static constexpr float kSideStep = 10.f;
  static constexpr float kAiTimerAfterDestination = 0.744f;
  static constexpr bool kNearOverrides = true;
  static constexpr bool kJitter = false;
  static constexpr bool kDiesAlways = false;
  static constexpr bool kClearsFormationPoints = true;
  static constexpr bool kNeedsFiringParticles = true;

  void DeathQuiet() { Die(/*loud=*/false, /*countsAsKill=*/true); }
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
