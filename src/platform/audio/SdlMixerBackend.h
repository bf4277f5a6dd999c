#pragma once
// The device backend on SDL_mixer: each voice is a mixer channel playing a chunk converted from the clip to the
// device format (pitch is applied in that conversion). Main thread only.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace tv {

class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;  ///< voices that can sound at once; more start silently

  /// Opens the audio device; null with `error` set when there is none.
  static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  const char* name() const override { return "sdl_mixer"; }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float startSeconds) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  void SetMasterVolume(float volume) override;
  void Tick() override;
  int activeVoices() const override;

 private:
  /// PCM in the device format and the mixer chunk over it (the chunk does not own the bytes).
  struct Chunk {
    std::vector<unsigned char> pcm;
    Mix_Chunk* chunk = nullptr;
    ~Chunk();
  };
  struct Voice {
    int channel = -1;
    std::shared_ptr<Chunk> chunk;
    VoiceParams params;
  };

  SdlMixerBackend(int rate, unsigned short format, int channels);
  std::shared_ptr<Chunk> Convert(const AudioClip& clip, float pitch, int startSample);
  std::shared_ptr<Chunk> Cached(const AudioClipPtr& clip, float pitch);
  void Apply(int channel, const VoiceParams& params);
  void Release(VoiceId voice);

  int rate_;
  unsigned short format_;
  int deviceChannels_;
  float master_ = 1.0f;
  VoiceId nextId_ = 1;
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;  // per mixer channel, the voice last started there
  // Converted chunks by (clip, pitch in hundredths), reused while the clip lives; bounded, unused ones dropped first.
  std::map<std::pair<const AudioClip*, int>, std::pair<std::weak_ptr<const AudioClip>, std::shared_ptr<Chunk>>>
      cache_;
};

}  // namespace tv
