#pragma once
// SoundsWhenParticlesEmitting: a loop sound that follows a particle effect (a flamer's roar): it fades in at 1 per
// second while the effect emits and out at 1 per second while it does not.
#include "platform/core/Component.h"

namespace tv {

class AudioSource;
class ParticleSystem;

class SoundsWhenParticlesEmitting : public Component {
 public:
  using Step = void (SoundsWhenParticlesEmitting::*)();

  Handle<ParticleSystem> _particleSystem;
  Handle<AudioSource> _audioSource;
  float _maxVolume = 1.f;

  void ActionOff();
  void ActionOn();
  Step action() const { return _action; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool Emitting() const;
  Step _action = &SoundsWhenParticlesEmitting::ActionOff;
};

}  // namespace tv
