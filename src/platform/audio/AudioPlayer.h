#pragma once
// The engine-free heart of an audio source: the main voice and its one-shots, each with a play head that runs on
// the frame time × pitch. The play heads, not the device, decide when a sound has ended, so `isPlaying` is the same
// with a device, with the silent backend and in tests.
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace tv {

/// The source's settings as they stand this frame.
struct AudioPlayerSettings {
  AudioClipPtr clip;     ///< main clip; may be null (Play then does nothing)
  float volume = 1.0f;   ///< 0..1
  float pitch = 1.0f;    ///< 0..3; 0 holds the play head (the sound counts as playing)
  bool loop = false;
  bool mute = false;     ///< silent but still playing
};

/// Gain and pan from the source's place relative to the listener.
struct AudioMix {
  float gain = 1.0f;  ///< 0..1
  float pan = 0.0f;   ///< -1..1
};

class AudioPlayer {
 public:
  /// Starts the main clip from its beginning (stopping it first if it plays). `backend` may be null.
  void Play(const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix);
  /// Plays `clip` once over whatever plays, at volume × volumeScale; it ends on its own and ignores `loop`.
  void PlayOneShot(AudioClipPtr clip, float volumeScale, const AudioPlayerSettings& s, AudioBackend* backend,
                   AudioMix mix);
  /// Stops the main clip and every one-shot; the play head returns to 0.
  void Stop(AudioBackend* backend);
  /// Holds the main clip where it is (it no longer counts as playing); UnPause goes on from there.
  void Pause(AudioBackend* backend);
  void UnPause(const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix);

  /// Runs the play heads by `dt` seconds × pitch, ends finished sounds and hands changed settings to the backend.
  void Advance(float dt, const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix);

  /// True while the main clip or any one-shot still has time left (or is held by pitch 0).
  bool isPlaying() const { return mainPlaying_ || !oneShots_.empty(); }
  /// Seconds into the main clip (within its length).
  float time() const { return static_cast<float>(time_); }
  /// Moves the main clip's play head (clamped to the clip); a playing clip jumps there.
  void SetTime(float seconds, const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix);
  bool isPaused() const { return paused_; }

 private:
  struct Voice {
    AudioClipPtr clip;
    double time = 0.0;
    float volumeScale = 1.0f;
    VoiceId id = 0;
    VoiceParams sent;
  };

  static VoiceParams ParamsFor(const AudioPlayerSettings& s, AudioMix mix, float volumeScale, bool loop);
  void StartMainVoice(const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix);
  void StopMainVoice(AudioBackend* backend);

  AudioClipPtr mainClip_;
  bool mainPlaying_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  VoiceId mainVoice_ = 0;
  VoiceParams mainSent_;
  std::vector<Voice> oneShots_;
};

}  // namespace tv
