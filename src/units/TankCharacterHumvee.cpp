/*
 * Supplies the Humvee's shot, called by the shared think step, and registers its fields.
 */
#include "units/TankCharacterHumvee.h"

#include "units/TankReflection.h"
#include "units/TankShell.h"

namespace tv {

TV_COMPONENT(TankCharacterHumvee, BaseCharacter) {
  ReflectTankDrive(t);
  t.Field("_tankRotatingWheels", &TankCharacterHumvee::_tankRotatingWheels);
}

void TankCharacterHumvee::StartActionShooting() {
  _step = TankStep::Shooting;
  SetMuzzle(true);
  ShotTimers(ShellStepLength());
  // With no far target the 5 to 6 s firing step still runs, without a salvo.
  if (const Transform* far = currentTargetTankFar.get())
    TankShell::Salvo(far->position(), transform()->rotation(), IsEnemy());
  HaltIfStopsWhenShoots();
}

}  // namespace tv
