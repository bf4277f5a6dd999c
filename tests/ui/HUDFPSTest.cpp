/*
 * Runs a frame-rate label at set frame lengths and checks its text, its colour and what happens
 * without a label. The measured value is a static, so it is reset for each case. Time is driven by
 * hand: one started frame, a pause, half a second of play, then a second pause.
 */
#include "ui/HUDFPS.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace tv {
namespace {

TEST(HUDFPS, ShowsTheHalfSecondAverageInItsColourAndCountsNothingWhilePaused) {
  struct Case {
    double dt;
    const char* shown;
    Color colour;
  } cases[] = {
      {1.0 / 24.0, "24.00 FPS", Color(1.f, 0.92f, 0.016f, 1.f)},
      {1.0 / 8.0, "8.00 FPS", Color(1.f, 0.f, 0.f, 1.f)},
      {1.0 / 60.0, "60.00 FPS", Color(0.f, 1.f, 0.f, 1.f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // The longest frame here is 1/8 s = 0.125 s, so a limit of 0.2 s lets it through uncut.
    Engine engine({.maxFrameDelta = 0.2});
    HUDFPS::fps = 0.f;
    GameObject* go = GameObject::Create("FPS");
    auto* label = go->AddComponent<Text>();
    go->AddComponent<HUDFPS>();
    engine.Step(c.dt);
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 20; ++i) engine.Step(c.dt);  // paused frames: no game time, nothing counted
    EXPECT_EQ(HUDFPS::fps, 0.f) << "nothing measured before the first half second";
    Time::SetTimeScale(1.f);
    // The margin keeps the step at t = 0.5 despite rounding: frames of 1/8 s give five steps.
    for (double t = 0; t < 0.5 + 1e-6; t += c.dt) engine.Step(c.dt);
    EXPECT_EQ(label->text, c.shown);
    EXPECT_EQ(label->color, c.colour);
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 60; ++i) engine.Step(c.dt);
    EXPECT_FALSE(std::isnan(HUDFPS::fps));
    EXPECT_EQ(label->text, c.shown) << "the last value stays";
  }
}

TEST(HUDFPS, WithoutALabelItSaysSoAndSwitchesOff) {
  Engine engine;
  LogCapture log;
  auto* meter = GameObject::Create("FPS")->AddComponent<HUDFPS>();
  engine.RunFrames(2);
  // One message over two frames: once switched off, it does not complain again.
  EXPECT_EQ(log.Count("UtilityFramesPerSecond needs a Text component!"), 1);
  EXPECT_FALSE(meter->enabled());
}

}  // namespace
}  // namespace tv
