/*
 * Tests AudioPlayer against a SilentBackend, which records voices instead of playing them. Play
 * starts a voice, Advance moves the play head by a fixed frame time and passes changed settings
 * on, and the end of a clip shows both in isPlaying and in the backend's count of active voices.
 * Settings, backend and mix are handed in on each call, so a test changes a field and the next
 * Advance has to notice it.
 */
#include "platform/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "platform/audio/SilentBackend.h"

namespace tv {
namespace {

constexpr float kDt = 1.0f / 60.0f;

AudioClipPtr ClipOf(float seconds) {
  // Zero samples at 22050 per second: 0.5 s becomes 11025 of them. Just the length matters here.
  return std::make_shared<AudioClip>("test", std::vector<int16_t>(static_cast<size_t>(seconds * 22050)), 22050);
}

// The framework builds a new fixture for each test, so voices and settings do not leak between
// tests.
struct PlayerFixture : ::testing::Test {
  SilentBackend backend;
  AudioPlayer player;
  AudioPlayerSettings settings;

  // Frames (each read before the frame's advance, as a component's Update would) during which isPlaying holds.
  int FramesPlaying(int limit = 10000) {
    int frames = 0;
    // The limit ends the loop for sounds that do not stop by themselves; a result equal to it
    // means "still playing".
    while (player.isPlaying() && frames < limit) {
      ++frames;
      player.Advance(kDt, settings, &backend, {});
    }
    return frames;
  }
};

TEST_F(PlayerFixture, PlaysForTheClipLengthOverPitch) {
  struct Case {
    float length, pitch;
    int frames;
  };
  // Frames are length / pitch * 60, so 1 s at pitch 2 takes 30 and 0.5 s at pitch 0.5 takes 60.
  const Case cases[] = {{0.5f, 1.0f, 30}, {1.0f, 1.0f, 60}, {1.0f, 2.0f, 30}, {0.5f, 0.5f, 60}};
  for (const auto& c : cases) {
    settings.clip = ClipOf(c.length);
    settings.pitch = c.pitch;
    player.Play(settings, &backend, {});
    EXPECT_EQ(FramesPlaying(), c.frames) << c.length << " s at pitch " << c.pitch;
    EXPECT_EQ(backend.activeVoices(), 0);  // the ended voice was stopped on the backend
    EXPECT_FLOAT_EQ(player.time(), 0.0f);
  }
}

TEST_F(PlayerFixture, LoopAndPitchZeroKeepPlaying) {
  settings.clip = ClipOf(0.5f);
  settings.loop = true;
  player.Play(settings, &backend, {});
  EXPECT_EQ(FramesPlaying(600), 600);
  EXPECT_LT(player.time(), 0.5f);  // wraps within the clip
  player.Stop(&backend);
  EXPECT_FALSE(player.isPlaying());

  settings.loop = false;
  settings.pitch = 0.0f;
  player.Play(settings, &backend, {});
  // At pitch 0 the play head stands still, so the end is not reached even without looping.
  EXPECT_EQ(FramesPlaying(600), 600);
}

TEST_F(PlayerFixture, OneShotsOverlapAndCount) {
  settings.clip = ClipOf(0.25f);
  player.Play(settings, &backend, {});
  player.PlayOneShot(ClipOf(0.5f), 0.5f, settings, &backend, {});
  EXPECT_EQ(backend.activeVoices(), 2);
  EXPECT_FLOAT_EQ(backend.voices().back().params.volume, 0.5f);
  // The main clip ends after 15 frames; the 0.5 s one-shot lasts 30 and decides the result.
  EXPECT_EQ(FramesPlaying(), 30);  // the longer one-shot keeps the source busy

  player.PlayOneShot(ClipOf(0.5f), 1.0f, settings, &backend, {});
  player.Stop(&backend);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(backend.activeVoices(), 0);
}

TEST_F(PlayerFixture, SettingsChangesReachTheBackend) {
  settings.clip = ClipOf(1.0f);
  player.Play(settings, &backend, {});
  ASSERT_EQ(backend.voices().size(), 1u);

  settings.volume = 0.25f;
  player.Advance(kDt, settings, &backend, {0.5f, -1.0f});
  // The voice gets the source volume times the mix gain: 0.25 * 0.5 = 0.125.
  EXPECT_FLOAT_EQ(backend.voices()[0].params.volume, 0.125f);
  EXPECT_FLOAT_EQ(backend.voices()[0].params.pan, -1.0f);

  // The device fixes pitch per voice: a new pitch restarts the voice where the play head is.
  settings.pitch = 1.5f;
  player.Advance(kDt, settings, &backend, {});
  // The replaced voice stays in the list as inactive, so the new one is found at index 1.
  ASSERT_EQ(backend.voices().size(), 2u);
  EXPECT_FALSE(backend.voices()[0].active);
  EXPECT_FLOAT_EQ(backend.voices()[1].params.pitch, 1.5f);
  // One frame at pitch 1 and one at 1.5 put the play head at 2.5 frames, which shows that the new
  // voice starts after this frame's movement has been added.
  EXPECT_NEAR(backend.voices()[1].startSeconds, kDt + 1.5f * kDt, 1e-5f);

  // Another clip stops the playing one.
  settings.clip = ClipOf(1.0f);
  player.Advance(kDt, settings, &backend, {});
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(backend.activeVoices(), 0);
}

TEST_F(PlayerFixture, PauseHoldsThePlayHead) {
  settings.clip = ClipOf(1.0f);
  player.Play(settings, &backend, {});
  for (int i = 0; i < 30; ++i) player.Advance(kDt, settings, &backend, {});
  player.Pause(&backend);
  EXPECT_FALSE(player.isPlaying());
  // These 30 frames must add nothing: the head stays at 0.5 s, which leaves 30 frames to play
  // after UnPause.
  for (int i = 0; i < 30; ++i) player.Advance(kDt, settings, &backend, {});
  EXPECT_NEAR(player.time(), 0.5f, 1e-4f);
  player.UnPause(settings, &backend, {});
  EXPECT_NEAR(backend.voices().back().startSeconds, 0.5f, 1e-4f);
  EXPECT_EQ(FramesPlaying(), 30);
}

TEST_F(PlayerFixture, WorksWithoutABackend) {
  settings.clip = ClipOf(0.5f);
  // The player keeps time by itself, so a null backend gives the same 30 frames as a real one.
  player.Play(settings, nullptr, {});
  int frames = 0;
  while (player.isPlaying() && frames < 100) {
    ++frames;
    player.Advance(kDt, settings, nullptr, {});
  }
  EXPECT_EQ(frames, 30);
  settings.clip = nullptr;
  player.Play(settings, nullptr, {});
  EXPECT_FALSE(player.isPlaying());
}

}  // namespace
}  // namespace tv
