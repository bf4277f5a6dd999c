/*
 * Fades a sound in and out with a particle effect through two steps, ActionOff and ActionOn, one
 * of which Update runs each frame by way of `_action`. Each step first moves the volume its own
 * way and then checks the effect, so a change of direction takes hold on the next frame.
 */
#include "units/SoundsWhenParticlesEmitting.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace tv {

TV_COMPONENT(SoundsWhenParticlesEmitting, Component) {
  t.Field("_particleSystem", &SoundsWhenParticlesEmitting::_particleSystem);
  t.Field("_audioSource", &SoundsWhenParticlesEmitting::_audioSource);
  t.Field("_maxVolume", &SoundsWhenParticlesEmitting::_maxVolume);
}

void SoundsWhenParticlesEmitting::Start() {
  // Silent from the start, whatever volume the source was set to, so the first emission fades in.
  if (AudioSource* s = _audioSource.get()) s->volume = 0.f;
  _action = &SoundsWhenParticlesEmitting::ActionOff;
}

void SoundsWhenParticlesEmitting::Update() { (this->*_action)(); }

bool SoundsWhenParticlesEmitting::Emitting() const {
  const ParticleSystem* p = _particleSystem.get();
  // A missing effect counts as not emitting, so the sound fades out.
  return p && p->isEmitting();
}

void SoundsWhenParticlesEmitting::ActionOff() {
  if (AudioSource* s = _audioSource.get(); s && s->volume > 0.f)
    s->volume = std::max(0.f, s->volume - Time::deltaTime());
  if (Emitting()) _action = &SoundsWhenParticlesEmitting::ActionOn;
}

void SoundsWhenParticlesEmitting::ActionOn() {
  if (AudioSource* s = _audioSource.get(); s && s->volume < _maxVolume)
    s->volume = std::min(_maxVolume, s->volume + Time::deltaTime());
  if (!Emitting()) _action = &SoundsWhenParticlesEmitting::ActionOff;
}

}  // namespace tv
