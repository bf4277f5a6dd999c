#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSpatial.h"
#include "platform/audio/AudioSynth.h"
#include "platform/audio/SdlMixerBackend.h"

namespace tv {
namespace {

TEST(AudioClipLibrary, BuiltInSoundsAreAudibleAndCached) {
  for (const char* name : {"explosion", "shot", "reload", "button", "splat", "sword", "win", "music"}) {
    AudioClipPtr clip = AudioClipLibrary::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_GT(clip->length(), 0.02f) << name;
    int peak = 0;
    // Widening to int matters for the lowest sample, -32768, whose magnitude does not fit in
    // int16_t.
    for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000) << name;
    // Compares pointers, so a second clip with equal samples would fail here.
    EXPECT_EQ(AudioClipLibrary::Get(name), clip) << name;  // made once
  }
  EXPECT_FALSE(AudioClipLibrary::Get("no such sound"));
}

TEST(AudioClipLibrary, RegisteredClipsAreFoundByName) {
  AudioClipLibrary::Register(synth::Tone("test_beep", 440, 0.1f));
  ASSERT_TRUE(AudioClipLibrary::Get("test_beep"));
  EXPECT_NEAR(AudioClipLibrary::Get("test_beep")->length(), 0.1f, 1e-3f);
  const auto names = AudioClipLibrary::Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_NE(std::find(names.begin(), names.end(), "test_beep"), names.end());
}

TEST(AudioSynth, NoiseIsReproducibleFromItsSeed) {
  const auto a = synth::Noise("a", 0.2f, {}, 1000, 7);
  const auto b = synth::Noise("b", 0.2f, {}, 1000, 7);
  const auto c = synth::Noise("c", 0.2f, {}, 1000, 8);
  // Same seed and settings under different names must give the same samples, so the name plays no
  // part in the noise.
  EXPECT_EQ(a->samples(), b->samples());
  EXPECT_NE(a->samples(), c->samples());
}

TEST(AudioSpatial, FallsOffWithDistanceAndPansBySide) {
  const glm::vec3 ear(0, 0, 0), right(1, 0, 0);
  const AudioSpatialSettings flat{0.0f, 1.0f, 100.0f}, placed{1.0f, 2.0f, 100.0f}, half{0.5f, 2.0f, 100.0f};
  struct Case {
    glm::vec3 at;
    AudioSpatialSettings settings;
    float gain, pan;
  };
  // Placed gain is the minimum distance over the distance: 2 / 8 = 0.25. Inside the minimum it
  // stays 1, and at 400 the distance is held to the maximum, 2 / 100 = 0.02. A blend of 0.5 lies
  // halfway between flat and placed: (1 + 0.25) / 2 = 0.625.
  const Case cases[] = {
      {{50, 0, 0}, flat, 1.0f, 0.0f},     {{1, 0, 0}, placed, 1.0f, 1.0f},  {{0, 0, 8}, placed, 0.25f, 0.0f},
      {{-400, 0, 0}, placed, 0.02f, -1.0f}, {{0, 0, 8}, half, 0.625f, 0.0f},
  };
  for (const auto& c : cases) {
    const AudioMix mix = Spatialize(c.at, ear, right, c.settings);
    EXPECT_NEAR(mix.gain, c.gain, 1e-5f);
    EXPECT_NEAR(mix.pan, c.pan, 1e-5f);
  }
}

// With the dummy driver the device opens; either way a backend comes back and takes voices without failing.
TEST(AudioBackend, OpensADeviceOrFallsBackToSilence) {
  std::string note;
  auto backend = OpenAudioBackend(true, note);
  ASSERT_TRUE(backend);
  EXPECT_FALSE(note.empty());
  const auto clip = AudioClipLibrary::Get("shot");
  const VoiceId a = backend->Start(clip, {0.5f, 0.3f, 1.0f, false}, 0.0f);
  const VoiceId b = backend->Start(clip, {0.5f, -0.3f, 1.37f, true}, 0.1f);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  backend->SetMasterVolume(0.5f);
  backend->Update(b, {0.2f, 0.0f, 1.37f, true});
  backend->Tick();
  backend->Stop(b);
  backend->Stop(b);  // twice is harmless
  backend->StopAll();
  backend->Tick();
  EXPECT_EQ(backend->activeVoices(), 0);

  // The variable overrides the request for a device. It is unset again straight after the call,
  // because the environment is shared by the whole test process.
  setenv("TORVALINE_AUDIO", "silent", 1);
  auto silent = OpenAudioBackend(true, note);
  unsetenv("TORVALINE_AUDIO");
  EXPECT_STREQ(silent->name(), "silent");
}

}  // namespace
}  // namespace tv
