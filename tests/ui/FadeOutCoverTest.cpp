/*
 * Steps a FadeOutCover through hold, fade and hiding with the time scale at 0, then shows it again
 * to see the whole cycle repeat.
 */
#include "ui/FadeOutCover.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace tv {
namespace {

TEST(FadeOutCover, HoldsFadesAndHidesEvenWhilePausedThenStartsOverWhenShownAgain) {
  Engine engine({.frameDelta = 0.1});
  GameObject* cover = GameObject::Create("Cover");
  auto* group = cover->AddComponent<CanvasGroup>();
  auto* fade = cover->AddComponent<FadeOutCover>();
  fade->holdSeconds = 0.2f;
  fade->fadeSeconds = 0.4f;
  Time::SetTimeScale(0.f);
  engine.RunFrames(1);  // opaque: the screen behind cannot be used
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  EXPECT_TRUE(group->blocksRaycasts);
  engine.RunFrames(3);  // 0.4 s: half-way through the fade
  // The fade starts after the 0.2 s hold, so at 0.4 s it is (0.4 - 0.2) / 0.4 = 0.5 done.
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  EXPECT_FALSE(group->blocksRaycasts);
  engine.RunFrames(2);
  EXPECT_FALSE(cover->activeSelf());
  cover->SetActive(true);
  // No frame runs between showing the cover and this check, so the activation itself must restore
  // the opaque, blocking state.
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  EXPECT_TRUE(group->blocksRaycasts);
  engine.RunFrames(6);
  EXPECT_FALSE(cover->activeSelf());
}

}  // namespace
}  // namespace tv
