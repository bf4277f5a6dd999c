#pragma once
// A sound: mono 16-bit PCM made in code. Shared and immutable once made; sources and voices hold it by shared_ptr.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"  // completes GameObject for FieldCodec.h
#include "platform/core/FieldCodec.h"

namespace tv {

class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 22050;  ///< enough for generated tones and noise

  /// `samples` are mono; `sampleRate` in Hz (> 0).
  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kDefaultSampleRate);

  const std::string& name() const { return name_; }
  /// Seconds of one play at pitch 1.
  float length() const { return length_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return 1; }
  const std::vector<int16_t>& samples() const { return samples_; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
  float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Clip fields are set from data by clip name ("explosion"), looked up in AudioClipLibrary; null clears the field.
template <>
struct FieldCodec<AudioClipPtr> {
  static bool Read(const nlohmann::json& j, AudioClipPtr& out, LoadContext& ctx);
};

}  // namespace tv
