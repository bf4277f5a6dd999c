#include "model/SoundsGroup.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(SoundsGroup, Component) {
  t.Field("_soundClips", &SoundsGroup::_soundClips);
  t.Field("_audioSource", &SoundsGroup::_audioSource);
  t.Method("PlayRandomSound", static_cast<void (SoundsGroup::*)()>(&SoundsGroup::PlayRandomSound));
}

void SoundsGroup::PlayRandomSound() { Play(Form::Plain, 0.f, glm::vec3(0.f)); }
void SoundsGroup::PlayRandomSound(float pitch) { Play(Form::Pitch, pitch, glm::vec3(0.f)); }
void SoundsGroup::PlayRandomSound(glm::vec3 position) { Play(Form::Position, 0.f, position); }

void SoundsGroup::Play(Form form, float pitch, glm::vec3 position) {
  if (_soundClips.empty()) {
    if (!loggedNoClips_) Debug::LogError("SoundsGroup \"" + name() + "\": no sound clips; the group stays silent");
    loggedNoClips_ = true;
    return;
  }
  // The clip is drawn before the pool is looked at, so a busy pool still uses up its draw.
  const int clipIndex = Random::Range(0, static_cast<int>(_soundClips.size()));
  for (size_t i = 0; i < _audioSource.size(); ++i) {
    AudioSource* source = _audioSource[i].get();
    if (!source) {
      // Only the pitch form expects gaps in the pool; the others name a broken scene once.
      if (form != Form::Pitch && !loggedUnsetSource_)
        Debug::LogError("SoundsGroup \"" + name() + "\": audio source " + std::to_string(i) + " is not set");
      loggedUnsetSource_ = loggedUnsetSource_ || form != Form::Pitch;
      continue;
    }
    if (source->isPlaying()) continue;
    source->clip = _soundClips[static_cast<size_t>(clipIndex)];
    // Pitch and place are given as the source starts, before its first sample, so the voice never restarts.
    if (form == Form::Pitch) source->pitch = pitch;
    if (form == Form::Position) source->transform()->SetPosition(position);
    // A switched-off source takes the request and stays silent, as a muted speaker would.
    if (source->isActiveAndEnabled()) source->Play();
    return;
  }
}

}  // namespace tv
