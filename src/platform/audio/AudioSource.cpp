/*
 * Connects an AudioPlayer to a scene object. Calls that need settings read the public fields
 * afresh, so changes to them take effect at the next tick. The backend comes from the audio
 * system, the mix from the object's place relative to the listener. Enabling adds the source to
 * the system, and disabling stops its sounds and removes it.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(AudioSource, Component) {
  t.Field("clip", &AudioSource::clip);
  t.Field("volume", &AudioSource::volume);
  t.Field("pitch", &AudioSource::pitch);
  t.Field("loop", &AudioSource::loop);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Field("mute", &AudioSource::mute);
  t.Field("spatialBlend", &AudioSource::spatialBlend);
  t.Field("minDistance", &AudioSource::minDistance);
  t.Field("maxDistance", &AudioSource::maxDistance);
  t.Method("Play", &AudioSource::Play);
  t.Method("Stop", &AudioSource::Stop);
  t.Method("Pause", &AudioSource::Pause);
  t.Method("UnPause", &AudioSource::UnPause);
}

namespace {
AudioBackend* Backend() {
  AudioSystem* sys = AudioSystem::Instance();
  return sys ? &sys->backend() : nullptr;
}
}  // namespace

// The values are matched by position with AudioPlayerSettings; swapping volume with pitch, or loop
// with mute, would still compile.
AudioPlayerSettings AudioSource::Settings() const { return {clip, volume, pitch, loop, mute}; }

// A flat source, or one with no system or listener, gets the default mix of gain 1 and pan 0, so
// it is heard at its own volume.
AudioMix AudioSource::Mix() const {
  AudioSystem* sys = AudioSystem::Instance();
  if (!sys || spatialBlend <= 0.0f) return {};
  const AudioSystem::Ears ears = sys->ears();
  if (!ears.present) return {};
  return Spatialize(transform()->position(), ears.position, ears.right, {spatialBlend, minDistance, maxDistance});
}

void AudioSource::Play() {
  if (clip) {
    ++clipsStarted;
    // Tested before the player starts, since afterwards it would be true for every clip. A
    // one-shot that is still running also counts as a restart.
    if (isPlaying()) ++restartsWhilePlaying;
  }
  player_.Play(Settings(), Backend(), Mix());
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (oneShot) ++clipsStarted;
  player_.PlayOneShot(std::move(oneShot), volumeScale, Settings(), Backend(), Mix());
}

void AudioSource::Stop() { player_.Stop(Backend()); }
void AudioSource::Pause() { player_.Pause(Backend()); }
void AudioSource::UnPause() { player_.UnPause(Settings(), Backend(), Mix()); }
void AudioSource::SetTime(float seconds) { player_.SetTime(seconds, Settings(), Backend(), Mix()); }

void AudioSource::Tick(float unscaledDt) {
  if (!isPlaying()) return;
  player_.Advance(unscaledDt, Settings(), Backend(), Mix());
}

void AudioSource::OnEnable() {
  if (auto* sys = AudioSystem::Instance()) sys->Add(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // A looping voice repeats until stopped, so it has to be ended here, while the player still
  // holds its id.
  Stop();
  if (auto* sys = AudioSystem::Instance()) sys->Remove(this);
}

void AudioSource::PlayClipAtPoint(AudioClipPtr clip, glm::vec3 position, float volume) {
  if (!clip) return;
  GameObject* go = GameObject::Create("One shot audio");
  go->transform()->SetPosition(position);
  auto* source = go->AddComponent<AudioSource>();
  // Switched off before the clip is set, so that enabling the source cannot start the sound in
  // addition to the explicit Play below.
  source->playOnAwake = false;
  source->spatialBlend = 1.0f;
  source->volume = volume;
  source->clip = clip;
  source->Play();
  // Removed on the game clock: at time scale 0 the silent object waits, which costs nothing audible.
  Object::Destroy(go, clip->length() + 0.05f);
}

}  // namespace tv
