#pragma once
// A backend without a device: it accepts every voice and plays nothing. Used headless, in tests and when no
// device opens. It records what it was asked, so tests can check what would have sounded.
#include <deque>

#include "platform/audio/AudioBackend.h"

namespace tv {

class SilentBackend : public AudioBackend {
 public:
  struct Voice {
    VoiceId id = 0;
    AudioClipPtr clip;
    VoiceParams params;
    float startSeconds = 0.0f;
    bool active = true;
  };

  const char* name() const override { return "silent"; }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float startSeconds) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }
  void Tick() override {}
  int activeVoices() const override;

  /// Recent voices in start order (stopped ones with active = false); old stopped ones are dropped past
  /// kKeptVoices so a long headless run stays small.
  const std::deque<Voice>& voices() const { return voices_; }
  static constexpr size_t kKeptVoices = 256;
  float masterVolume() const { return masterVolume_; }

 private:
  Voice* Find(VoiceId voice);
  std::deque<Voice> voices_;
  VoiceId firstId_ = 1;  // id of voices_.front()
  float masterVolume_ = 1.0f;
};

}  // namespace tv
