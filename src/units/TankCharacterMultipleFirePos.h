#pragma once
// TankCharacterMultipleFirePos: the tank with several muzzles and secondary guns. It drives as the Humvee does,
// fires each shell from the next muzzle (its muzzle effect moved there), and at each shot one secondary gun fires
// its own blast up to 0.5 s later. Without a muzzle effect it fires only the secondary gun.
#include <vector>

#include "units/TankDrive.h"

namespace tv {

class AdditionalTurret;

class TankCharacterMultipleFirePos : public BaseCharacter, public TankDrive<TankCharacterMultipleFirePos> {
 public:
  /// The muzzles, fired in turn, and the one that fires next.
  std::vector<Handle<Transform>> _firingPosArray;
  int _firingPosIndex = 0;
  /// The secondary guns, and the one picked at the last shot.
  std::vector<Handle<AdditionalTurret>> _additionalTurrets;
  int _additionalTurretIndex = 0;

  static constexpr const char* KindName = "TankCharacterMultipleFirePos";
  static constexpr TankRow Row{.nearOverrides = true, .needsFiringParticles = false};

  /// The shell from the next muzzle, then one secondary gun, drawn from all of them.
  void StartActionShooting();

 protected:
  void OnStart() override { StartTank(); }
  void OnUpdate() override { UpdateTank(); }
  void OnRecieveDamage() override { UpdateSmoke(); }
  /// The turret and every secondary gun follow each new far target.
  void SetNewOpponent(Transform* opponent) override;
  void OnTriggerEnter(Collider* other) override { CrushAnyEnemy(other); }
};

}  // namespace tv
