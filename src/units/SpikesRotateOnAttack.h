#pragma once
// SpikesRotateOnAttack: spins a spiked part while its unit attacks. The loop sound fades in at 2 per second while
// spinning and out at 2 per second while idle; at full volume a splat sound (and the target's blood) comes every
// 0.4 to 0.9 s. Without a loop sound the spikes spin silently and draw no blood.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tv {

class AudioSource;
class Character;

class SpikesRotateOnAttack : public Component {
 public:
  using Step = void (SpikesRotateOnAttack::*)();

  /// Spin, degrees per second about the local axes.
  glm::vec3 _direction{0.f, 360.f, 0.f};
  Handle<Character> _character;
  /// Looping spin sound; may be absent.
  Handle<AudioSource> _audioSource;
  /// Volume the loop rises to.
  float _maxVolme = 1.f;
  /// Seconds at full volume until the next splat, and since the last one.
  float _nextSplatSoundTime = 1.f;
  float _splatTimer = 0.f;

  void StartActionIdle();
  void StartActionRotate();
  void ActionIdle();
  void ActionRotate();
  Step action() const { return _action; }

  /// Volume change per second of the loop sound.
  static constexpr float FadeRate = 2.f;

 protected:
  void Update() override;

 private:
  void Splat();
  Step _action = &SpikesRotateOnAttack::ActionIdle;
};

}  // namespace tv
