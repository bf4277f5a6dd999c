/*
 * Asks the shared GameSounds instance for the sound once, and stays silent when there is no
 * instance.
 */
#include "ui/scenery/PlayDestroyedTreeSound.h"

#include "model/GameSounds.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(PlayDestroyedTreeSound, Component) {}

void PlayDestroyedTreeSound::Start() {
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayTreeBreakSounds();
}

}  // namespace tv
