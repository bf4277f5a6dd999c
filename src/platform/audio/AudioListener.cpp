/*
 * Enters the listener in the audio system while it is enabled; without a system both calls do
 * nothing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(AudioListener, Component) {}

void AudioListener::OnEnable() {
  if (auto* sys = AudioSystem::Instance()) sys->Add(this);
}

void AudioListener::OnDisable() {
  if (auto* sys = AudioSystem::Instance()) sys->Remove(this);
}

}  // namespace tv
