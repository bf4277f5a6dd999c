/*
 * Takes over the sample buffer and works out the play length once: 11025 samples at 22050 Hz give
 * 0.5 seconds.
 */
#include "platform/audio/AudioClip.h"

#include <cassert>

namespace tv {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
  assert(sampleRate_ > 0 && "AudioClip needs a positive sample rate");
  length_ = static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

}  // namespace tv
