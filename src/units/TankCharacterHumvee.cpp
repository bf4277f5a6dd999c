#include "units/TankCharacterHumvee.h"

#include "units/TankReflection.h"
#include "units/TankShell.h"

namespace tv {

TV_COMPONENT(TankCharacterHumvee, BaseCharacter) {
  ReflectTankDrive(t);
  t.Field("TurretAI", &TankCharacterHumvee::TurretAI);
  t.Field("_scrollingUVsA", &TankCharacterHumvee::_scrollingUVsA);
  t.Field("_scrollingUVsB", &TankCharacterHumvee::_scrollingUVsB);
  t.Field("_tankRotatingWheels", &TankCharacterHumvee::_tankRotatingWheels);
  t.Field("AIRefreshMin", &TankCharacterHumvee::AIRefreshMin);
  t.Field("AIRefreshMax", &TankCharacterHumvee::AIRefreshMax);
  t.Method("DeathQuiet", &TankCharacterHumvee::DeathQuiet);
}

void TankCharacterHumvee::StartActionShooting() {
  _step = TankStep::Shooting;
  SetMuzzle(true);
  ShotTimers(ShellStepLength());
  if (const Transform* far = currentTargetTankFar.get())
    TankShell::Salvo(far->position(), transform()->rotation(), IsEnemy());
  HaltIfStopsWhenShoots();
}

}  // namespace tv
