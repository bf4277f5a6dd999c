#include "units/TankCharacter.h"

#include "platform/core/Reflection.h"
#include "units/TankReflection.h"

namespace tv {

TV_COMPONENT(TankCharacter, BaseCharacter) {
  ReflectTankDrive(t);
  t.Field("TurretAI", &TankCharacter::TurretAI);
  t.Field("_scrollingUVsA", &TankCharacter::_scrollingUVsA);
  t.Field("_scrollingUVsB", &TankCharacter::_scrollingUVsB);
  t.Field("AIRefreshMin", &TankCharacter::AIRefreshMin);
  t.Field("AIRefreshMax", &TankCharacter::AIRefreshMax);
  t.Method("NewZFlank", &TankCharacter::NewZFlank);
  t.Method("DeathQuiet", &TankCharacter::DeathQuiet);
}

void TankCharacter::StartActionShooting() {
  _step = TankStep::Shooting;
  SetMuzzle(true);
  ShotTimers(ShellStepLength());
  ShellAt(currentTargetTankFar.get());
  HaltIfStopsWhenShoots();
}

}  // namespace tv
