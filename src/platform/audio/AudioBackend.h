#pragma once
// Where sound voices go: a device (SDL_mixer) or nowhere (silent). Timing is kept by the sources, not here,
// so a game runs the same with and without a device.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace tv {

/// Identifies a started voice; 0 means "none" (the backend could not start it, e.g. all channels busy).
using VoiceId = uint32_t;

/// How a voice sounds. `volume` 0..1 before the master volume; `pan` -1 (left) .. 1 (right);
/// `pitch` > 0 plays faster and higher (1 = as made); `loop` repeats the clip until stopped.
struct VoiceParams {
  float volume = 1.0f;
  float pan = 0.0f;
  float pitch = 1.0f;
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// "sdl_mixer" or "silent", for the log.
  virtual const char* name() const = 0;
  /// Starts `clip` (must be set) at `startSeconds` into it. Pitch is fixed for the voice's life.
  virtual VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float startSeconds) = 0;
  /// Changes volume and pan of a live voice; a finished or unknown voice is ignored.
  virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
  /// Stops a voice; a finished or unknown voice is ignored.
  virtual void Stop(VoiceId voice) = 0;
  /// Stops every voice.
  virtual void StopAll() = 0;
  /// Master volume 0..1 applied on top of every voice.
  virtual void SetMasterVolume(float volume) = 0;
  /// Once per frame: releases the resources of voices that have ended.
  virtual void Tick() = 0;
  /// Voices started and not yet stopped or released.
  virtual int activeVoices() const = 0;
};

/// Opens the SDL_mixer device unless `allowDevice` is false or TORVALINE_AUDIO=silent; falls back to the silent
/// backend (no device is not an error). `note` receives one line for the log saying which was chosen and why.
std::unique_ptr<AudioBackend> OpenAudioBackend(bool allowDevice, std::string& note);

}  // namespace tv
