/*
 * Moves play heads by frame time and keeps the backend voices in step with them. Play, UnPause and
 * SetTime start the main voice at the current head; Advance then ends finished sounds and passes
 * on changed settings. The parameters last sent are stored with each voice, so unchanged ones are
 * not sent again. With a null backend or a voice id of 0 the heads still run.
 */
#include "platform/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {
constexpr float kMaxPitch = 3.0f;
// Pitch changes smaller than this keep the device voice; the play head follows every change.
constexpr float kPitchRestart = 0.005f;

// NaN would pass through std::clamp and then stay in the play head, so a non-finite pitch counts
// as 1.
float ClampPitch(float p) { return std::isfinite(p) ? std::clamp(p, 0.0f, kMaxPitch) : 1.0f; }

bool SameMix(const VoiceParams& a, const VoiceParams& b) { return a.volume == b.volume && a.pan == b.pan; }
}  // namespace

VoiceParams AudioPlayer::ParamsFor(const AudioPlayerSettings& s, AudioMix mix, float volumeScale, bool loop) {
  VoiceParams p;
  const float volume = std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : 1.0f;
  // The clamp comes after the product, so a scale above 1 can lift a quiet sound: 0.5 * 3 * 0.5
  // gives 0.75, while 0.5 * 3 * 1 is cut to 1.
  p.volume = s.mute ? 0.0f : std::clamp(volume * volumeScale * mix.gain, 0.0f, 1.0f);
  p.pan = std::clamp(mix.pan, -1.0f, 1.0f);
  p.pitch = ClampPitch(s.pitch);
  p.loop = loop;
  return p;
}

void AudioPlayer::StartMainVoice(const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix) {
  // Stored even when no voice starts, because Advance compares against it.
  mainSent_ = ParamsFor(s, mix, 1.0f, s.loop);
  mainVoice_ = backend && mainClip_ ? backend->Start(mainClip_, mainSent_, static_cast<float>(time_)) : 0;
}

// Leaves the head and the playing flag alone, so callers can restart the voice from the same
// place.
void AudioPlayer::StopMainVoice(AudioBackend* backend) {
  if (backend && mainVoice_) backend->Stop(mainVoice_);
  mainVoice_ = 0;
}

void AudioPlayer::Play(const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix) {
  StopMainVoice(backend);
  paused_ = false;
  time_ = 0.0;
  mainClip_ = s.clip;
  mainPlaying_ = mainClip_ != nullptr;
  if (mainPlaying_) StartMainVoice(s, backend, mix);
}

void AudioPlayer::PlayOneShot(AudioClipPtr clip, float volumeScale, const AudioPlayerSettings& s,
                              AudioBackend* backend, AudioMix mix) {
  if (!clip) return;
  Voice v;
  v.clip = std::move(clip);
  v.volumeScale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
  v.sent = ParamsFor(s, mix, v.volumeScale, false);
  v.id = backend ? backend->Start(v.clip, v.sent, 0.0f) : 0;
  oneShots_.push_back(std::move(v));
}

void AudioPlayer::Stop(AudioBackend* backend) {
  StopMainVoice(backend);
  for (auto& v : oneShots_)
    if (backend && v.id) backend->Stop(v.id);
  oneShots_.clear();
  mainPlaying_ = false;
  paused_ = false;
  time_ = 0.0;
}

// One-shots are not paused, so isPlaying can stay true after this.
void AudioPlayer::Pause(AudioBackend* backend) {
  if (!mainPlaying_) return;
  StopMainVoice(backend);
  mainPlaying_ = false;
  paused_ = true;
}

void AudioPlayer::UnPause(const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix) {
  if (!paused_) return;
  paused_ = false;
  mainPlaying_ = mainClip_ != nullptr;
  if (mainPlaying_) StartMainVoice(s, backend, mix);
}

void AudioPlayer::SetTime(float seconds, const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix) {
  const double length = mainClip_ ? mainClip_->length() : (s.clip ? s.clip->length() : 0.0);
  time_ = std::isfinite(seconds) ? std::clamp(double(seconds), 0.0, length) : 0.0;
  // The backend has no seek call, so a playing clip jumps by starting a new voice at the new head.
  if (mainPlaying_) {
    StopMainVoice(backend);
    StartMainVoice(s, backend, mix);
  }
}

void AudioPlayer::Advance(float dt, const AudioPlayerSettings& s, AudioBackend* backend, AudioMix mix) {
  const double step = std::isfinite(dt) ? std::max(0.0f, dt) * double(ClampPitch(s.pitch)) : 0.0;

  if (mainPlaying_ && s.clip != mainClip_) {
    // A new clip stops the old one; it starts with the next Play.
    StopMainVoice(backend);
    mainPlaying_ = false;
    time_ = 0.0;
  }
  if (mainPlaying_) {
    const double length = mainClip_->length();
    time_ += step;
    if (time_ >= length && !s.loop) {
      StopMainVoice(backend);
      mainPlaying_ = false;
      time_ = 0.0;
    } else {
      // The remainder keeps the overshoot: in a 2 s loop, 2.03 goes on at 0.03. The length test
      // keeps an empty clip away from a division by zero.
      if (length > 0.0 && time_ >= length) time_ = std::fmod(time_, length);
      const VoiceParams want = ParamsFor(s, mix, 1.0f, s.loop);
      // Update changes just volume and pan, so a new pitch or loop setting needs a new voice from
      // the current head.
      if (std::fabs(want.pitch - mainSent_.pitch) > kPitchRestart || want.loop != mainSent_.loop) {
        StopMainVoice(backend);
        StartMainVoice(s, backend, mix);
      } else if (!SameMix(want, mainSent_)) {
        mainSent_ = want;
        if (backend && mainVoice_) backend->Update(mainVoice_, want);
      }
    }
  }

  for (auto& v : oneShots_) {
    v.time += step;
    if (v.time >= v.clip->length()) {
      if (backend && v.id) backend->Stop(v.id);
      // A null clip marks the entry for removal after the loop, so the vector does not change
      // while it is being walked.
      v.clip = nullptr;
      continue;
    }
    const VoiceParams want = ParamsFor(s, mix, v.volumeScale, false);
    if (!SameMix(want, v.sent)) {
      v.sent = want;
      if (backend && v.id) backend->Update(v.id, want);
    }
  }
  std::erase_if(oneShots_, [](const Voice& v) { return v.clip == nullptr; });
}

}  // namespace tv
