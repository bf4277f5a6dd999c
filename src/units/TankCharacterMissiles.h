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
  Handle<AISmoothLookAT> TurretAI;
  Handle<ScrollingUVs> _scrollingUVsA;
  Handle<ScrollingUVs> _scrollingUVsB;
  float AIRefreshMin = 0.5f;
  float AIRefreshMax = 3.f;
  /// The missile tubes, fired in turn.
  std::vector<Handle<TankMissileContainer>> _missileContainers;
  /// The tube that fires next.
  int _missileIndex = 0;

  static constexpr const char* KindName = "TankCharacterMissiles";
  static constexpr float kSideStep = 10.f;
  static constexpr float kAiTimerAfterDestination = 0.444f;
  static constexpr bool kNearOverrides = false;
  static constexpr bool kJitter = false;
  static constexpr bool kDiesAlways = false;
  static constexpr bool kClearsFormationPoints = true;
  static constexpr bool kNeedsFiringParticles = true;

  void DeathQuiet() { Die(/*loud=*/false, /*countsAsKill=*/true); }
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
