#pragma once
// Sound generators: tones, noise bursts, sweeps and their mixes, so the game carries no recorded sound files.
// Every generator is deterministic (noise comes from its own seed).
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace tv::synth {

enum class Wave { Sine, Square, Triangle, Saw };

/// Loudness over a sound's life: a linear rise, then an exponential fall towards its end.
struct Envelope {
  float volume = 0.8f;   ///< peak, 0..1
  float attack = 0.005f; ///< seconds of rise
  float decay = 0.0f;    ///< e-folding time in seconds of the fall after the attack; 0 holds the peak
  float release = 0.01f; ///< seconds of linear fade at the very end (avoids clicks)
};

/// A steady tone of `hz` for `seconds`.
AudioClipPtr Tone(std::string name, float hz, float seconds, Envelope env = {}, Wave wave = Wave::Sine);
/// A tone gliding from `fromHz` to `toHz` (exponentially, like a pitch bend) over `seconds`.
AudioClipPtr Sweep(std::string name, float fromHz, float toHz, float seconds, Envelope env = {},
                   Wave wave = Wave::Sine);
/// White noise through a one-pole low-pass at `cutoffHz` (0: unfiltered).
AudioClipPtr Noise(std::string name, float seconds, Envelope env, float cutoffHz, unsigned seed);
/// Parts laid over each other from their starts (offsets in seconds); the result is as long as the latest end.
struct Part {
  AudioClipPtr clip;
  float offset = 0.0f;
  float gain = 1.0f;
};
AudioClipPtr Mix(std::string name, const std::vector<Part>& parts);

}  // namespace tv::synth
