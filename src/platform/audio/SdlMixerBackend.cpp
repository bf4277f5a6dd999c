/*
 * Plays clips through SDL_mixer channels. Start obtains a chunk in the device format, from Cached
 * or straight from Convert, plays it on a free channel and records a voice that keeps the chunk
 * alive. Voices and channelOwner_ must agree: a voice may touch a channel only while it owns it.
 * Tick has to run regularly to retire voices whose channel has finished, which also lets their
 * cached chunks be evicted.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tv {

namespace {
constexpr size_t kCacheLimit = 128;
constexpr float kMinPitch = 0.05f;
}  // namespace

// Runs before pcm is destroyed, so the mixer lets go of the chunk while its bytes still exist.
SdlMixerBackend::Chunk::~Chunk() {
  if (chunk) Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio subsystem: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = std::string("no audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // The device may open with another format than requested; conversions must target what was
  // really obtained.
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(rate, format, channels));
}

SdlMixerBackend::SdlMixerBackend(int rate, unsigned short format, int channels)
    : rate_(rate), format_(format), deviceChannels_(channels), channelOwner_(kChannels, 0) {}

// Voices and cache are emptied by hand because members are destroyed only after this body, when
// the mixer would already be closed.
SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  voices_.clear();
  cache_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns null when nothing is left after startSample or when SDL cannot convert. The source is
// read as mono 16-bit; a 44100 Hz clip at pitch 1.5 is declared as 66150 Hz and so lasts two
// thirds as long.
std::shared_ptr<SdlMixerBackend::Chunk> SdlMixerBackend::Convert(const AudioClip& clip, float pitch, int startSample) {
  const auto& samples = clip.samples();
  startSample = std::clamp(startSample, 0, static_cast<int>(samples.size()));
  const int count = static_cast<int>(samples.size()) - startSample;
  if (count <= 0) return nullptr;
  // Playing the clip as if it had been recorded at rate × pitch makes it faster and higher by that factor.
  const int srcRate = std::max(1, static_cast<int>(std::lround(clip.sampleRate() * pitch)));
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, srcRate, format_, static_cast<Uint8>(deviceChannels_), rate_) < 0)
    return nullptr;
  auto chunk = std::make_shared<Chunk>();
  const size_t bytes = static_cast<size_t>(count) * sizeof(int16_t);
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len *
  // len_mult.
  chunk->pcm.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(chunk->pcm.data(), samples.data() + startSample, bytes);
  cvt.buf = chunk->pcm.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  chunk->pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // The mixer chunk keeps this pointer and length, so pcm must have its final size by now and not
  // be resized later.
  chunk->chunk = Mix_QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(chunk->pcm.size()));
  if (!chunk->chunk) return nullptr;
  return chunk;
}

std::shared_ptr<SdlMixerBackend::Chunk> SdlMixerBackend::Cached(const AudioClipPtr& clip, float pitch) {
  // Pitches that round to the same hundredth share a chunk: 1.234 and 1.23 both give 123. The
  // conversion below uses the rounded value, so the result does not depend on who asked first.
  const std::pair<const AudioClip*, int> key{clip.get(), static_cast<int>(std::lround(pitch * 100.0f))};
  if (auto it = cache_.find(key); it != cache_.end()) {
    if (!it->second.first.expired()) return it->second.second;
    cache_.erase(it);  // the clip died and its address came back for another one
  }
  if (cache_.size() >= kCacheLimit) {
    for (auto it = cache_.begin(); it != cache_.end();) {
      // A use count of 1 means only the cache holds the chunk, so no voice is playing it. If
      // nothing can go, the new chunk is returned without being cached.
      if (it->second.second.use_count() == 1 || it->second.first.expired()) it = cache_.erase(it);
      else ++it;
    }
  }
  auto chunk = Convert(*clip, key.second / 100.0f, 0);
  if (chunk && cache_.size() < kCacheLimit) cache_[key] = {clip, chunk};
  return chunk;
}

// Returns 0 when no sound starts: no clip, a pitch below kMinPitch (zero and negative included),
// nothing to play, or no free channel.
VoiceId SdlMixerBackend::Start(const AudioClipPtr& clip, const VoiceParams& params, float startSeconds) {
  if (!clip || params.pitch < kMinPitch) return 0;
  const int startSample = static_cast<int>(std::max(0.0f, startSeconds) * clip->sampleRate());
  // A loop that starts mid-clip would repeat only its tail; loops start from their beginning on the device.
  auto chunk = startSample == 0 || params.loop ? Cached(clip, params.pitch) : Convert(*clip, params.pitch, startSample);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk->chunk, params.loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;
  // The previous voice ended but Tick has not retired it yet. Left in place, it would look alive
  // because its old channel is playing again.
  if (channelOwner_[channel] != 0) Release(channelOwner_[channel]);
  const VoiceId id = nextId_++;
  channelOwner_[channel] = id;
  voices_[id] = {channel, std::move(chunk), params};
  Apply(channel, params);
  return id;
}

void SdlMixerBackend::Apply(int channel, const VoiceParams& params) {
  // At volume 0.5 and master 0.5 the channel gets 32 of 128.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(params.volume * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  const float pan = std::clamp(params.pan, -1.0f, 1.0f);
  // Panning only lowers the far side: 0 gives 255/255, 0.5 gives 128/255, 1 gives 0/255.
  const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
  const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
  Mix_SetPanning(channel, left, right);
}

void SdlMixerBackend::Update(VoiceId voice, const VoiceParams& params) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Kept without the master factor, so SetMasterVolume can reapply it any number of times without
  // the scaling adding up.
  it->second.params = params;
  Apply(it->second.channel, params);
}

// Forgets the voice without silencing its channel; Stop halts first. Ownership is cleared only if
// no later voice has taken the channel.
void SdlMixerBackend::Release(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (channelOwner_[it->second.channel] == voice) channelOwner_[it->second.channel] = 0;
  voices_.erase(it);
}

void SdlMixerBackend::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (channelOwner_[it->second.channel] == voice) Mix_HaltChannel(it->second.channel);
  Release(voice);
}

void SdlMixerBackend::StopAll() {
  Mix_HaltChannel(-1);
  voices_.clear();
  std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
}

void SdlMixerBackend::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& [id, v] : voices_) Apply(v.channel, v.params);
}

void SdlMixerBackend::Tick() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    // Looped voices never finish by themselves, so they stay until Stop or StopAll.
    if (!Mix_Playing(it->second.channel)) {
      channelOwner_[it->second.channel] = 0;
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

int SdlMixerBackend::activeVoices() const { return static_cast<int>(voices_.size()); }

}  // namespace tv
