/*
 * Publishes the component through the static `Instance` handle at start; a player that starts
 * later replaces it.
 */
#include "units/FPSPlayer.h"

#include "platform/core/Reflection.h"
#include "platform/fps/DamageReceiver.h"

namespace tv {

TV_COMPONENT(FPSPlayer, Component) { t.Field("_damageHandler", &FPSPlayer::_damageHandler); }

void FPSPlayer::Start() { Instance = this; }

}  // namespace tv
