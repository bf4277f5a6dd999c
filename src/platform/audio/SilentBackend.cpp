/*
 * Keeps a record of requested voices instead of playing them. Ids are consecutive and voices_
 * drops entries only from the front, so an id minus firstId_ is its index. Since nothing ends by
 * itself here, a voice counts as active until it is stopped.
 */
#include "platform/audio/SilentBackend.h"

#include <algorithm>
#include <cassert>

namespace tv {

VoiceId SilentBackend::Start(const AudioClipPtr& clip, const VoiceParams& params, float startSeconds) {
  assert(clip && "SilentBackend::Start needs a clip");
  // An active voice at the front blocks trimming, so the record can grow past kKeptVoices.
  while (voices_.size() >= kKeptVoices && !voices_.front().active) {
    voices_.pop_front();
    ++firstId_;
  }
  const VoiceId id = firstId_ + static_cast<VoiceId>(voices_.size());
  voices_.push_back({id, clip, params, startSeconds, true});
  return id;
}

SilentBackend::Voice* SilentBackend::Find(VoiceId voice) {
  // Testing the lower bound first keeps the subtraction from going below zero; with firstId_ 10,
  // id 12 is index 2.
  if (voice < firstId_ || voice - firstId_ >= voices_.size()) return nullptr;
  return &voices_[voice - firstId_];
}

void SilentBackend::Update(VoiceId voice, const VoiceParams& params) {
  if (Voice* v = Find(voice); v && v->active) v->params = params;
}

void SilentBackend::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) v->active = false;
}

void SilentBackend::StopAll() {
  for (auto& v : voices_) v.active = false;
}

int SilentBackend::activeVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

}  // namespace tv
