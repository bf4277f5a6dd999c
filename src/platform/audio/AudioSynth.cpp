/*
 * Computes sounds sample by sample and returns them as finished 16-bit clips. Tone is a Sweep
 * whose two ends are equal; Sweep and Noise shape a raw signal with Gain and round it through
 * ToPcm. Mix then lays finished clips over each other in float and rounds once more. No state is
 * kept between calls, so equal arguments give equal samples.
 */
#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tv::synth {

namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;

// At least one sample, so a zero or negative length still yields a non-empty clip and `total` is
// never 0 as a divisor.
int SampleCount(float seconds) { return std::max(1, static_cast<int>(std::lround(std::max(0.0f, seconds) * kRate))); }

// With volume 0.8, attack 0.005 and decay 0.1, t = 0.0025 gives 0.4 and t = 0.105 gives 0.8/e,
// about 0.29. The release factor multiplies on top, so it also shortens a rise or fall it
// overlaps.
float Gain(const Envelope& env, float t, float total) {
  float g = env.volume;
  if (env.attack > 0.0f && t < env.attack) g *= t / env.attack;
  else if (env.decay > 0.0f) g *= std::exp(-(t - env.attack) / env.decay);
  const float left = total - t;
  if (env.release > 0.0f && left < env.release) g *= std::max(0.0f, left / env.release);
  return g;
}

float WaveAt(Wave wave, double phase) {  // phase in cycles
  const double f = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * f));
    case Wave::Square: return f < 0.5 ? 0.7f : -0.7f;
    case Wave::Triangle: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
    case Wave::Saw: return static_cast<float>(2.0 * f - 1.0) * 0.8f;
  }
  return 0.0f;
}

int16_t ToPcm(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

AudioClipPtr Tone(std::string name, float hz, float seconds, Envelope env, Wave wave) {
  return Sweep(std::move(name), hz, hz, seconds, env, wave);
}

AudioClipPtr Sweep(std::string name, float fromHz, float toHz, float seconds, Envelope env, Wave wave) {
  const int n = SampleCount(seconds);
  const float total = static_cast<float>(n) / kRate;
  // The glide divides by fromHz and raises a ratio to a power, so both ends must be positive.
  fromHz = std::max(1.0f, fromHz);
  toHz = std::max(1.0f, toHz);
  std::vector<int16_t> pcm(n);
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Equal times give equal ratios: 200 to 800 Hz passes 400 Hz halfway, not 500.
    const double hz = fromHz * std::pow(double(toHz) / fromHz, double(t) / total);
    pcm[i] = ToPcm(WaveAt(wave, phase) * Gain(env, t, total));
    // Summing the phase step by step keeps the wave continuous while hz changes; computing it as
    // hz * t would bend the pitch wrongly.
    phase += hz / kRate;
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm), kRate);
}

AudioClipPtr Noise(std::string name, float seconds, Envelope env, float cutoffHz, unsigned seed) {
  const int n = SampleCount(seconds);
  const float total = static_cast<float>(n) / kRate;
  // One-pole low-pass coefficient for the cutoff; 1 passes everything.
  const float alpha = cutoffHz > 0.0f
                          ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / kRate)
                          : 1.0f;
  std::vector<int16_t> pcm(n);
  uint32_t state = seed * 2654435761u + 1u;
  if (state == 0) state = 1;  // xorshift never leaves 0
  float low = 0.0f;
  for (int i = 0; i < n; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state to roughly -1..1.
    const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
    low += alpha * (white - low);
    // Low-passed noise loses level; bring it back roughly to full scale.
    const float makeup = cutoffHz > 0.0f ? std::min(4.0f, 1.0f / std::sqrt(alpha)) : 1.0f;
    pcm[i] = ToPcm(low * makeup * Gain(env, static_cast<float>(i) / kRate, total));
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm), kRate);
}

AudioClipPtr Mix(std::string name, const std::vector<Part>& parts) {
  // Starting at 1 makes an empty part list a single silent sample.
  size_t n = 1;
  for (const auto& p : parts) {
    assert(p.clip && p.clip->sampleRate() == kRate && "synth::Mix takes generated clips");
    // Must round the offset exactly as the summing loop does, or acc[start + i] could run past the
    // end.
    n = std::max(n, static_cast<size_t>(std::lround(std::max(0.0f, p.offset) * kRate)) + p.clip->samples().size());
  }
  std::vector<float> acc(n, 0.0f);
  for (const auto& p : parts) {
    const size_t start = static_cast<size_t>(std::lround(std::max(0.0f, p.offset) * kRate));
    const auto& s = p.clip->samples();
    // Float sums may pass full scale; two overlapping peaks of 0.8 reach 1.6 and are clipped to
    // 1.0 only in ToPcm.
    for (size_t i = 0; i < s.size(); ++i) acc[start + i] += p.gain * s[i] / 32767.0f;
  }
  std::vector<int16_t> pcm(n);
  for (size_t i = 0; i < n; ++i) pcm[i] = ToPcm(acc[i]);
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm), kRate);
}

}  // namespace tv::synth
