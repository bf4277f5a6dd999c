/*
 * Runs animators and clip players inside a real engine and checks their time, events and poses
 * frame by frame. A probe component on the animated object receives the events by method name and
 * records them, so the tests compare its counts and times with values worked out from clip length,
 * speed and frame time. The fixture supplies one unit with an infantry controller; the later tests
 * build their own objects from a template or a clip set made in code.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

// Receives the animation events of the shipped controllers and records when they came.
class AnimEventProbe : public Component {
 public:
  int attacks = 0;
  int reloads = 0;
  bool destroyOnAttack = false;
  int* outliving = nullptr;  // counts attacks where the test can read it after the probe is gone
  std::vector<float> attackTimes;  // normalized time of the animator's layer 0 at each call
  // Counts first and destroys last, so the call is recorded even when the handler removes its own
  // object.
  void NextAttackAnimation() {
    ++attacks;
    if (outliving) ++*outliving;
    if (auto* a = GetComponent<Animator>()) attackTimes.push_back(a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    if (destroyOnAttack) Object::Destroy(gameObject());
  }
  void ReloadDone(int amount) { reloads += amount; }
};

// Events name their handler as text, so a method has to be registered here under that name to be
// called.
TV_COMPONENT(AnimEventProbe, Component) {
  t.Method("NextAttackAnimation", &AnimEventProbe::NextAttackAnimation);
  t.Method("ReloadDone", &AnimEventProbe::ReloadDone);
}

namespace {

// The expected times below hold only while this equals the engine's default frame step.
constexpr float kDt = 1.0f / 60.0f;

// Members are built in the order written, so the engine exists before the first object is created
// and outlives the pointers to it.
struct AnimFixture : ::testing::Test {
  Engine engine;
  GameObject* unit = GameObject::Create("Unit");
  Animator* animator = unit->AddComponent<Animator>();
  AnimEventProbe* probe = unit->AddComponent<AnimEventProbe>();

  void SetUp() override {
    animator->controller = AnimAssets::LoadController("anim/Infantry");
    ASSERT_TRUE(animator->controller);
  }
};

TEST_F(AnimFixture, AttackEventFiresOncePerCycleAtItsPoint) {
  animator->SetBool("Attacking", true);  // what SetIsAttacking(true) does
  // The event sits at half a cycle, so it comes at 0.4, 1.2 and 2.0 s. The next would be at 2.8 s,
  // so the extra 0.01 s only absorbs rounding.
  engine.RunSeconds(0.8 * 3 + 0.01);     // three 0.8 s attack cycles
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attacking"));
  ASSERT_EQ(probe->attacks, 3);
  for (int pass = 0; pass < 3; ++pass) {
    // Called in the frame that reaches pass + 0.5, seen after that frame's advance.
    EXPECT_GE(probe->attackTimes[pass], pass + 0.5f - 1e-4f);
    // One frame covers kDt / 0.8, about 0.021 of a cycle, so the second call must fall between 1.5
    // and about 1.521.
    EXPECT_LT(probe->attackTimes[pass], pass + 0.5f + kDt / 0.8f + 1e-4f);
  }
}

TEST_F(AnimFixture, PausedOrStoppedAnimatorsHoldTheirTime) {
  animator->Play("Running", 0, 0.0f);
  Time::SetTimeScale(0.0f);
  engine.RunFrames(10);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  animator->unscaledTime = true;  // menus animate while the game is paused
  engine.RunFrames(6);
  // Six frames are 0.1 s, and 0.1 / 0.6 gives about 0.167 of the running cycle, although the game
  // time stands still.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 6 * kDt / 0.6f, 1e-4f);
  Time::SetTimeScale(1.0f);
  animator->unscaledTime = false;

  animator->speed = 0.0f;
  const float held = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  engine.RunFrames(5);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held);
  // Doubling the speed while the animator is disabled must not move it. After it is enabled, three
  // frames at double speed add about 0.167, with no catching up for the frames it missed.
  animator->speed = 2.0f;
  animator->SetEnabled(false);
  engine.RunFrames(5);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held);
  animator->SetEnabled(true);
  engine.RunFrames(3);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held + 3 * 2 * kDt / 0.6f, 1e-4f);
}

TEST_F(AnimFixture, EventsGoToThisObjectOnlyAndMissingNamesAreLoggedOnce) {
  GameObject* other = GameObject::Create("Other");
  auto* otherProbe = other->AddComponent<AnimEventProbe>();
  GameObject* bare = GameObject::Create("Bare");
  auto* bareAnimator = bare->AddComponent<Animator>();
  // Both animators share one controller but keep their own flags and time.
  bareAnimator->controller = animator->controller;

  LogCapture log;
  animator->SetBool("Attacking", true);
  bareAnimator->SetBool("Attacking", true);
  bareAnimator->SetBool("NoSuchFlag", true);
  bareAnimator->SetBool("NoSuchFlag", true);
  bareAnimator->Play("NoSuchState");
  // Long enough for two attacks, at 0.4 and 1.2 s, so the object without a probe misses its
  // receiver twice but logs it once.
  engine.RunSeconds(0.8 * 2 + 0.01);
  EXPECT_EQ(probe->attacks, 2);
  EXPECT_EQ(otherProbe->attacks, 0);
  EXPECT_EQ(log.Count("animation event 'NextAttackAnimation' has no receiver on 'Bare'"), 1);
  EXPECT_EQ(log.Count("no bool parameter 'NoSuchFlag'"), 1);
  EXPECT_EQ(log.Count("no state 'NoSuchState'"), 1);
}

TEST_F(AnimFixture, DestroyingTheUnitInAnEventStopsItsOtherEvents) {
  // A handler that destroys its object (a unit dying from its own swing) must not crash the next events.
  // One large frame crosses three attack points; the first destroys the unit.
  int attacks = 0;
  probe->destroyOnAttack = true;
  // The probe may be gone when the count is read, so the count lives in the test.
  probe->outliving = &attacks;
  animator->SetBool("Attacking", true);
  // Starts the attack without reaching the event: 0.1 / 0.8 is 0.125 of a cycle, short of 0.5.
  engine.Step(0.1);
  animator->speed = 30.0f;
  engine.Step(0.1);
  EXPECT_EQ(attacks, 1);
  engine.Step();
  // The destroyed unit's animator must also have left the animation system.
  EXPECT_EQ(AnimSystem::Instance()->animatorCount(), 0u);
}

TEST_F(AnimFixture, ControllerAndClipsComeFromDataByPath) {
  Template tmpl;
  tmpl.path = "Test/Soldier";
  tmpl.file = "resources/Test/Soldier.json";
  tmpl.json = nlohmann::json::parse(R"({
    "name": "Soldier",
    "components": [{"type": "Animator", "controller": "anim/InfantryMelee", "speed": 1.5},
                   {"type": "Animation", "clips": "anim/InfantryClips", "playAutomatically": true}],
    "children": [{"name": "Arm"}]
  })");
  // Compiles the template from the text above, so the test needs no template file.
  tmpl.root = CompileNode(tmpl.json, tmpl.file, "");
  GameObject* soldier = Instantiate(&tmpl);
  ASSERT_TRUE(soldier);
  auto* a = soldier->GetComponent<Animator>();
  auto* legacy = soldier->GetComponent<Animation>();
  ASSERT_TRUE(a && legacy);
  EXPECT_EQ(a->controller->source(), "anim/InfantryMelee.json");
  EXPECT_FLOAT_EQ(a->speed, 1.5f);
  EXPECT_TRUE(legacy->isPlaying());
  // No clip was named, so automatic playing starts the set's default.
  EXPECT_EQ(legacy->clip(), "Idle");

  a->Play("Running", 0, 0.0f);
  engine.RunFrames(9);
  // A child limb draws its unit's pose.
  const AnimationPose pose = FindPose(soldier->transform()->Find("Arm")->gameObject());
  EXPECT_EQ(pose.state, "Running");
  // Nine frames are 0.15 s; at speed 1.5 that is 0.225 s of a 0.6 s cycle, a phase of 0.375.
  EXPECT_NEAR(pose.phase, 9 * kDt * 1.5f / 0.6f, 1e-4f);

  LogCapture log;
  LoadContext ctx;
  ctx.file = "scenes/Test.json";
  AnimatorControllerPtr missing;
  // An unknown path and a value that isn't text both fail, each adding one error and leaving the
  // pointer empty.
  EXPECT_FALSE(FieldCodec<AnimatorControllerPtr>::Read(nlohmann::json("anim/Nope"), missing, ctx));
  EXPECT_FALSE(FieldCodec<AnimatorControllerPtr>::Read(nlohmann::json(3), missing, ctx));
  EXPECT_EQ(ctx.errors, 2);
  EXPECT_FALSE(missing);
}

TEST(AnimationComponent, ClipSetPlaysByNameWithEventsOnTheFrameClock) {
  Engine engine;
  GameObject* unit = GameObject::Create("Rifleman");
  auto* probe = unit->AddComponent<AnimEventProbe>();
  auto* anim = unit->AddComponent<Animation>();
  anim->clips = AnimationClipSet::Make({{"Idle", 1.0f, WrapMode::Loop, {}},
                                        {"Reload", 1.2f, WrapMode::Once, {{1.0f, "ReloadDone", 3}}}},
                                       "test clips");
  ASSERT_TRUE(anim->Play("Reload"));
  int frames = 0;
  // The limit ends the loop if the clip never stops, so the test fails instead of hanging.
  while (anim->isPlaying() && frames < 1000) {
    engine.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 72);  // 1.2 s at 60 frames a second
  // The marker carries the argument 3, which the probe adds up, so a total of 3 means one call; a
  // second would make it 6.
  EXPECT_EQ(probe->reloads, 3);
  EXPECT_FALSE(anim->Play("Nope"));
  anim->SetWrapMode("Reload", WrapMode::Loop);
  EXPECT_EQ(anim->GetWrapMode("Reload"), WrapMode::Loop);
}

}  // namespace
}  // namespace tv
