#pragma once
// AudioSource: plays clips at its object's place. The play head runs on unscaled time, like a sound card, so sounds
// end on time even while the game is paused; `isPlaying` follows the clip's length over the pitch.
#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/AudioSpatial.h"
#include "platform/core/Component.h"

namespace tv {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;          ///< the main clip (data: a sound name); a new clip stops the playing one
  float volume = 1.0f;        ///< 0..1
  float pitch = 1.0f;         ///< 0..3; also the speed of the play head
  bool loop = false;
  bool playOnAwake = true;    ///< play `clip` whenever the source is enabled
  bool mute = false;          ///< silent, but the play head runs
  float spatialBlend = 0.0f;  ///< 0 flat, 1 placed in space (fall-off and pan from the listener)
  float minDistance = 1.0f;   ///< full volume up to here
  float maxDistance = 500.0f; ///< fall-off stops here

  /// Starts `clip` from its beginning (restarts it if it plays).
  void Play();
  /// Run statistics over every source: clips started by Play and PlayOneShot, and Play calls on a source that was
  /// still playing (a restart). Plain counters for reports and tests; never reset by the engine.
  static inline long clipsStarted = 0;
  static inline long restartsWhilePlaying = 0;
  /// Plays `oneShot` once on top of whatever plays, at volume × volumeScale, with this source's pitch.
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
  /// Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  /// The clip or a one-shot still has time left.
  bool isPlaying() const { return player_.isPlaying(); }
  /// Seconds into the main clip; SetTime jumps there.
  float time() const { return player_.time(); }
  void SetTime(float seconds);

  /// Plays `clip` once at `position` on a temporary object that removes itself when done.
  static void PlayClipAtPoint(AudioClipPtr clip, glm::vec3 position, float volume = 1.0f);

  /// Called by AudioSystem once per frame with the unscaled frame delta.
  void Tick(float unscaledDt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioPlayerSettings Settings() const;
  AudioMix Mix() const;

  AudioPlayer player_;
};

}  // namespace tv
