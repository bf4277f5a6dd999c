/*
 * Fires the tank's tubes in rotation, one launch command for each shot the shared think step
 * grants.
 */
#include "units/TankCharacterMissiles.h"

#include "units/TankMissileContainer.h"
#include "units/TankReflection.h"

namespace tv {

TV_COMPONENT(TankCharacterMissiles, BaseCharacter) {
  ReflectTankDrive(t);
  t.Field("_missileContainers", &TankCharacterMissiles::_missileContainers);
}

void TankCharacterMissiles::StartActionShooting() {
  _step = TankStep::Shooting;
  _attackCooldownTimer = 0.f;
  --AmmoCurrent;
  // The firing step lasts 1 to 2 s here, not the 5 to 6 s of ShellStepLength.
  _shootCooldownTimerMax = 1.f + Random::value();
  const int tubes = static_cast<int>(_missileContainers.size());
  if (tubes == 0) {
    ReportEmptyList(KindName, UnitType, "_missileContainers");
  } else {
    if (_missileIndex < 0 || _missileIndex >= tubes) _missileIndex = 0;
    if (TankMissileContainer* tube = _missileContainers[_missileIndex].get())
      tube->LaunchMissileCommand(gameObject(), currentTargetTankFar.get());
    // With 3 tubes the index runs 0, 1, 2, 0; it moves on even past an empty handle.
    if (++_missileIndex >= tubes) _missileIndex = 0;
  }
  HaltIfStopsWhenShoots();
}

}  // namespace tv
