/*
 * Supplies the tracked tank's shooting step, while the shared driving comes from TankDrive.
 */
#include "units/TankCharacter.h"

#include "platform/core/Reflection.h"
#include "units/TankReflection.h"

namespace tv {

TV_COMPONENT(TankCharacter, BaseCharacter) {
  ReflectTankDrive(t);
  // The repeating delayed call finds the method by this string, so keep both the same.
  t.Method("NewZFlank", &TankCharacter::NewZFlank);
}

void TankCharacter::StartActionShooting() {
  _step = TankStep::Shooting;
  SetMuzzle(true);
  ShotTimers(ShellStepLength());
  ShellAt(currentTargetTankFar.get());
  HaltIfStopsWhenShoots();
}

}  // namespace tv
