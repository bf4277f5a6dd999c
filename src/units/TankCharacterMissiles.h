#pragma once
// TankCharacterMissiles: the missile tank. It drives as the tracked tank does towards the far target only (no
// flank, no near-target override, no jitter), side-steps by 10, and at each shot commands its next missile tube,
// at least 2 to 3 s apart; a tube still reloading ignores the command, and the next shot goes to the next tube.
#include <vector>

#include "units/TankDrive.h"

namespace tv {

class TankMissileContainer;

class TankCharacterMissiles : public BaseCharacter, public TankDrive<TankCharacterMissiles> {
 public:
  /// The missile tubes, fired in turn.
  std::vector<Handle<TankMissileContainer>> _missileContainers;
  /// The tube that fires next.
  int _missileIndex = 0;

  static constexpr const char* KindName = "TankCharacterMissiles";
  static constexpr TankRow Row{};

  /// Commands the next tube (the tubes show their own launch effects; the tank's muzzle stays off).
  void StartActionShooting();

 protected:
  void OnStart() override { StartTank(); }
  void OnUpdate() override { UpdateTank(); }
  void OnRecieveDamage() override { UpdateSmoke(); }
  void SetNewOpponent(Transform* opponent) override { AimTurret(opponent); }
  void OnTriggerEnter(Collider* other) override { CrushAnyEnemy(other); }
};

}  // namespace tv
