#pragma once
// GameMusic: sits next to the music's audio source and fades it towards a target volume: down when the player wins
// a formation battle, up again when the next battle starts. The music object outlives scene loads, and so does the
// target.
#include "platform/core/Component.h"

namespace tv {

class AudioSource;

class GameMusic : public Component {
 public:
  /// The music's audio source (scene data).
  Handle<AudioSource> _audio;
  /// The volume (0..1) the music moves towards; 1 when made.
  float _targetVolume = 1.f;

  /// Volume change per second of game time at most: a full fade between 1 and 0.1 takes 1.8 s.
  static constexpr float FadeRate = 0.5f;
  static constexpr float WinVolume = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnWin();
  void OnStart();
};

}  // namespace tv
