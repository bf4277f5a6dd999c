/*
 * Adds up frame time while the player's health is below the limit and then asks the game
 * controller once to go back to spectator mode.
 */
#include "ui/FPSReturnToSpectatorIfDead.h"

#include "model/GameController.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/fps/DamageReceiver.h"

namespace tv {

TV_COMPONENT(FPSReturnToSpectatorIfDead, Component) {
  t.Field("_damageHandler", &FPSReturnToSpectatorIfDead::_damageHandler);
}

void FPSReturnToSpectatorIfDead::Update() {
  const DamageReceiver* receiver = _damageHandler.get();
  if (!receiver || !(receiver->health < DeadHealth)) return;
  _timer += Time::deltaTime();
  // Two spells of 0.6 s are enough, as they total 1.2.
  if (_timer > ReturnAfter && !_returned) {
    _returned = true;
    if (GameController* c = GameController::Instance.get()) c->OnButtonBackToSpectatorMode();
  }
}

}  // namespace tv
