#include "platform/anim/AnimationClipPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace tv {
namespace {

std::shared_ptr<const AnimationClipSet> Clips() {
  return AnimationClipSet::Make({
      {"Idle", 1.0f, WrapMode::Loop, {}},
      {"Reload", 0.5f, WrapMode::Once, {{1.0f, "ReloadDone", {}}}},
      {"Attacking", 0.4f, WrapMode::Once, {{0.5f, "Hit", {}}}},
      {"Death", 1.0f, WrapMode::ClampForever, {}},
      {"Swing", 1.0f, WrapMode::PingPong, {{0.25f, "Whoosh", {}}}},
  });
}

// Frames a clip counts as playing after Play, at a fixed step.
int FramesPlaying(AnimationClipPlayer& p, float dt, int limit) {
  std::vector<const AnimationEvent*> fired;
  int frames = 0;
  while (p.isPlaying() && frames < limit) {
    p.Advance(dt, fired);
    ++frames;
  }
  return frames;
}

TEST(AnimationClipPlayer, PlayingLastsAsTheWrapModeSays) {
  struct Case {
    const char* clip;
    int frames;  // -1: still playing after the limit
  };
  const Case cases[] = {{"Reload", 30}, {"Attacking", 24}, {"Idle", -1}, {"Death", -1}, {"Swing", -1}};
  for (const auto& c : cases) {
    AnimationClipPlayer p(Clips());
    ASSERT_TRUE(p.Play(c.clip));
    const int frames = FramesPlaying(p, 1.0f / 60.0f, 600);
    EXPECT_EQ(c.frames < 0 ? 600 : c.frames, frames) << c.clip;
  }
}

TEST(AnimationClipPlayer, EventsFireOncePerPassIncludingTheEnd) {
  AnimationClipPlayer p(Clips());
  std::vector<const AnimationEvent*> fired;
  p.Play("Reload");
  p.Advance(0.3f, fired);
  EXPECT_TRUE(fired.empty());
  p.Advance(0.3f, fired);  // passes the end: the marker at 1.0 is due as the clip stops
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0]->method, "ReloadDone");
  p.Advance(0.3f, fired);
  EXPECT_EQ(fired.size(), 1u);

  // Looping the attack (as the infantry start-up does) gives one hit per pass, even in one large step.
  fired.clear();
  p.SetWrapMode("Attacking", WrapMode::Loop);
  p.Play("Attacking");
  p.Advance(0.4f * 3.0f, fired);
  EXPECT_EQ(fired.size(), 3u);

  // Ping-pong: 0.25 forwards, then 0.75 of the pass on the way back.
  fired.clear();
  p.Play("Swing");
  p.Advance(0.5f, fired);
  EXPECT_EQ(fired.size(), 1u);
  p.Advance(1.0f, fired);  // [0.5, 1.5): the backward pass reaches local 0.25 at 1.75, not yet
  EXPECT_EQ(fired.size(), 1u);
  p.Advance(0.3f, fired);
  EXPECT_EQ(fired.size(), 2u);
}

TEST(AnimationClipPlayer, CurrentClipTimeAndPose) {
  AnimationClipPlayer p(Clips());
  std::vector<const AnimationEvent*> fired;
  EXPECT_EQ(p.clip(), "Idle");  // the default clip, not yet playing
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(p.Pose().state.empty());

  p.Play("Idle");
  ASSERT_TRUE(p.SetTime("Idle", 0.75f));  // runners start out of step
  p.Advance(0.5f, fired);
  EXPECT_NEAR(p.GetTime("Idle"), 1.25f, 1e-5f);
  EXPECT_NEAR(p.Pose().phase, 0.25f, 1e-5f);
  EXPECT_TRUE(p.IsPlaying("Idle"));
  EXPECT_FALSE(p.IsPlaying("Reload"));

  p.Play("Death");
  p.Advance(5.0f, fired);
  EXPECT_TRUE(p.isPlaying());  // clamp-forever holds its last frame and counts as playing
  EXPECT_EQ(p.Pose().state, "Death");
  EXPECT_FLOAT_EQ(p.Pose().phase, 1.0f);

  p.Play("Reload");
  p.Advance(1.0f, fired);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(p.Pose().state.empty());  // a finished Once clip returns to rest
  EXPECT_FALSE(p.Play("Missing"));
  EXPECT_EQ(p.clip(), "Reload");
}

TEST(AnimationClipPlayer, ShippedClipSetsLoad) {
  const char* assets = std::getenv("TORVALINE_ASSETS");
  ASSERT_TRUE(assets);
  for (const char* name : {"InfantryClips", "ArcherClips"}) {
    std::ifstream in(std::string(assets) + "/anim/" + name + ".json");
    ASSERT_TRUE(in) << name;
    std::vector<std::string> errors;
    auto set = AnimationClipSet::FromJson(nlohmann::json::parse(in), name, errors);
    ASSERT_TRUE(set) << name;
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    for (const char* clip : {"Idle", "Running", "Attacking", "ThrowGrenade", "Reload", "CrouchReload", "CrouchIdle",
                             "CrouchShoot", "Death"})
      EXPECT_GE(set->Find(clip), 0) << name << " " << clip;
    EXPECT_EQ(set->clips()[set->defaultClip()].name, "Idle");
  }
}

}  // namespace
}  // namespace tv
