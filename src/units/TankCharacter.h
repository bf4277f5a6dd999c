#pragma once
// TankCharacter: the tracked tank, the model of the tank family. It idles until its side's attack order, then
// drives towards the nearest opponent farther than 15 (shifted sideways by a flank offset redrawn every 3 to
// 7 s), heads for one within 15 instead when there is one, side-steps an own unit in front of its nose, and sets
// off a large shell at the far target once it is nearer than AttackRadius, at least 6 to 7 s apart.
#include "units/TankDrive.h"

namespace tv {

class TankCharacter : public BaseCharacter, public TankDrive<TankCharacter> {
 public:
  /// Sideways offset added to the far target's z: a whole number from -10 to 9.
  float _zFlank = 0.f;

  static constexpr const char* KindName = "TankCharacter";
  static constexpr TankRow Row{.sideStep = 15.f, .aiTimerAfterDestination = 0.944f, .nearOverrides = true,
                               .jitter = true, .diesAlways = true};

  /// Redraws `_zFlank` (the repeating delayed call "NewZFlank").
  void NewZFlank() { _zFlank = static_cast<float>(Random::Range(-10, 10)); }
  /// The shell at the far target.
  void StartActionShooting();

 protected:
  void OnStart() override { StartTank(); }
  void OnUpdate() override { UpdateTank(); }
  void OnRecieveDamage() override { UpdateSmoke(); }
  void SetNewOpponent(Transform* opponent) override { AimTurret(opponent); }
  void OnTriggerEnter(Collider* other) override { CrushAnyEnemy(other); }
};

}  // namespace tv
