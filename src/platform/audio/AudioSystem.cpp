/*
 * Connects the enabled sources and listeners to one audio back end. Components register through
 * Add and Remove, and sources reach the output through Instance() and backend(). Each Update
 * pushes a changed master volume, ticks the sources, drops dead handles and lastly ticks the back
 * end.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_ENGINE_SYSTEM(AudioSystem, 900);

AudioSystem::AudioSystem() {
  std::string note;
  backend_ = OpenAudioBackend(useDevice, note);
  if (useDevice) Debug::Log(note);
  AudioListener::volume = 1.0f;  // each engine starts at full master volume
  instance_ = this;
}

AudioSystem::~AudioSystem() {
  backend_->StopAll();
  // A newer system may already have taken the slot, so only the current holder clears it.
  if (instance_ == this) instance_ = nullptr;
}

AudioSystem::Ears AudioSystem::ears() const {
  // Registration order decides which listener wins; dead or disabled ones are passed over.
  for (const auto& h : listeners_) {
    const AudioListener* l = h.get();
    if (!l || !l->isActiveAndEnabled()) continue;
    return {true, l->transform()->position(), l->transform()->right()};
  }
  return {};
}

void AudioSystem::Add(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), Handle<AudioSource>(s)) == sources_.end()) sources_.emplace_back(s);
}
void AudioSystem::Remove(AudioSource* s) { std::erase(sources_, Handle<AudioSource>(s)); }
void AudioSystem::Add(AudioListener* l) {
  if (std::find(listeners_.begin(), listeners_.end(), Handle<AudioListener>(l)) == listeners_.end())
    listeners_.emplace_back(l);
}
void AudioSystem::Remove(AudioListener* l) { std::erase(listeners_, Handle<AudioListener>(l)); }

void AudioSystem::Update(float) {
  // Clamping leaves NaN as it is, and NaN differs from every stored value, so non-finite volumes
  // become 1 first.
  const float master = std::isfinite(AudioListener::volume) ? std::clamp(AudioListener::volume, 0.0f, 1.0f) : 1.0f;
  // appliedMaster_ starts at -1, outside 0..1, so the first Update always sends the volume.
  if (master != appliedMaster_) {
    backend_->SetMasterVolume(master);
    appliedMaster_ = master;
  }
  const float dt = Time::unscaledDeltaTime();
  for (const auto& h : sources_)
    if (AudioSource* s = h.get()) s->Tick(dt);
  std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
  backend_->Tick();
}

}  // namespace tv
