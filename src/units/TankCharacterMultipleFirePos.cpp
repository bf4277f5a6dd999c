/*
 * Splits each shot of this tank between a rotating main muzzle and one randomly drawn secondary
 * gun. The shared think step starts the shot, and a new opponent is passed to the turret and the
 * secondary guns alike.
 */
#include "units/TankCharacterMultipleFirePos.h"

#include "units/AdditionalTurret.h"
#include "units/TankReflection.h"

namespace tv {

TV_COMPONENT(TankCharacterMultipleFirePos, BaseCharacter) {
  ReflectTankDrive(t);
  t.Field("_firingPosArray", &TankCharacterMultipleFirePos::_firingPosArray);
  t.Field("_additionalTurrets", &TankCharacterMultipleFirePos::_additionalTurrets);
}

void TankCharacterMultipleFirePos::SetNewOpponent(Transform* opponent) {
  AimTurret(opponent);
  for (const Handle<AdditionalTurret>& gun : _additionalTurrets)
    if (AdditionalTurret* g = gun.get()) g->SetTarget(opponent);
}

void TankCharacterMultipleFirePos::StartActionShooting() {
  _step = TankStep::Shooting;
  Transform* far = currentTargetTankFar.get();
  if (ParticleSystem* muzzle = FiringParticles.get()) {
    const int muzzles = static_cast<int>(_firingPosArray.size());
    if (muzzles == 0) {
      ReportEmptyList(KindName, UnitType, "_firingPosArray");
    } else {
      if (_firingPosIndex < 0 || _firingPosIndex >= muzzles) _firingPosIndex = 0;
      // An empty muzzle entry leaves the effect where it last stood, but the shell is still fired.
      if (const Transform* at = _firingPosArray[_firingPosIndex].get()) {
        muzzle->transform()->SetPosition(at->position());
        muzzle->transform()->SetRotation(at->rotation());
      }
      if (++_firingPosIndex >= muzzles) _firingPosIndex = 0;
      SetMuzzle(true);
      ShellAt(far);
    }
  }
  // Set outside the muzzle branch, because ActionShooting waits on this time even when no shell
  // was fired.
  ShotTimers(ShellStepLength());
  // Every secondary gun takes its turn: the pick is drawn over all of them.
  const int guns = static_cast<int>(_additionalTurrets.size());
  if (guns == 0) {
    ReportEmptyList(KindName, UnitType, "_additionalTurrets");
  } else {
    // The result is used as an index unchecked, so the upper bound must be exclusive: 3 guns give
    // 0, 1 or 2.
    _additionalTurretIndex = Random::Range(0, guns);
    if (AdditionalTurret* gun = _additionalTurrets[_additionalTurretIndex].get()) gun->OnFire(far, IsEnemy());
  }
  HaltIfStopsWhenShoots();
}

}  // namespace tv
