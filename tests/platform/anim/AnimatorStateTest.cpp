/*
 * Drives AnimatorState through one shared test controller and checks which state each layer ends
 * in, how far it has played and which events fired. Parameters are set or a state is played first,
 * then time is advanced, and transitions and events show up as results of that advance. State
 * times are normalized: 1.0 is one pass through the state's length, and looping states count on
 * past it. Most tests go through Recorder, which gathers the events of many advances; the others
 * call Advance with their own list.
 */
#include "platform/anim/AnimatorState.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace tv {
namespace {

// An infantry-like controller: looping Idle/Running/Attacking, a Reload that plays once and returns to Idle,
// a trigger-driven Hit, and a second layer.
std::shared_ptr<const AnimatorController> MakeController() {
  // States that leave out "loop" are expected to loop. Ammo defaults to 3, so raising Speed alone
  // would be enough for Idle -> Walk unless a test sets Ammo to 0. The second layer names no
  // default state; the pose test expects its first one, Aim.
  const auto doc = nlohmann::json::parse(R"({
    "parameters": [
      {"name": "Attacking", "type": "bool"},
      {"name": "Hit", "type": "trigger"},
      {"name": "Ammo", "type": "int", "default": 3},
      {"name": "Speed", "type": "float"}
    ],
    "layers": [{
      "name": "Base",
      "defaultState": "Idle",
      "states": [
        {"name": "Idle", "length": 1.0},
        {"name": "Running", "length": 0.5},
        {"name": "Attacking", "length": 0.8},
        {"name": "Reload", "length": 1.2, "loop": false},
        {"name": "Hit", "length": 0.4, "loop": false},
        {"name": "Walk", "length": 1.0}
      ],
      "transitions": [
        {"from": "Any", "to": "Attacking", "conditions": [{"parameter": "Attacking", "mode": "if"}]},
        {"from": "Attacking", "to": "Idle", "conditions": [{"parameter": "Attacking", "mode": "ifNot"}]},
        {"from": "Any", "to": "Hit", "conditions": [{"parameter": "Hit", "mode": "if"}]},
        {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
        {"from": "Reload", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1},
                                                      {"parameter": "Ammo", "mode": "greater", "threshold": 0}]}
      ],
      "events": [
        {"state": "Attacking", "normalizedTime": 0.5, "method": "NextAttackAnimation"},
        {"state": "Reload", "normalizedTime": 0.0, "method": "ReloadStart", "arg": 2},
        {"state": "Reload", "normalizedTime": 1.0, "method": "ReloadEnd"}
      ]
    }, {
      "name": "Upper",
      "states": [{"name": "Aim", "length": 2.0}, {"name": "Wave", "length": 1.0}]
    }]
  })");
  std::vector<std::string> errors;
  auto ctrl = AnimatorController::FromJson(doc, "anim/Test", errors);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  return ctrl;
}

// Couples an animator with the history of its events. `fired` holds the last step alone, while
// `methods` and `firedAt` grow together over all steps, one entry per event in each.
struct Recorder {
  AnimatorState anim{MakeController()};
  std::vector<FiredAnimationEvent> fired;
  std::vector<std::string> methods;
  std::vector<float> firedAt;  // normalized time of layer 0 right after the advance that fired

  void Run(float seconds, float dt) {
    // Rounds to the nearest count, because a quotient such as 2.0 / 0.05 may land just under 40 in
    // floats and truncation would lose a step.
    const int steps = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < steps; ++i) Step(dt);
  }
  void Step(float dt) {
    // Emptied before the advance so that the loop below records this step's events once, and so
    // that a test can still inspect them after Step returns.
    fired.clear();
    anim.Advance(dt, fired);
    for (const auto& f : fired) {
      methods.push_back(f.event->method);
      // This is where the step ended, not the event's own point, so it can lie up to one step past
      // the marker.
      firedAt.push_back(anim.CurrentStateInfo(0).normalizedTime);
    }
  }
};

TEST(AnimatorState, EventFiresOncePerPassAtItsPoint) {
  Recorder r;
  r.anim.SetBool("Attacking", true);  // else Attacking -> Idle leaves at once
  ASSERT_TRUE(r.anim.Play("Attacking", 0, 0.0f));
  const float dt = 1.0f / 60.0f;
  // Three passes take 2.4 s, or 144 steps. The extra half step may round up to one more, which is
  // still far from the fourth marker at 3.5 passes.
  r.Run(0.8f * 3.0f + dt / 2, dt);  // three passes of the 0.8 s attack
  ASSERT_EQ(r.methods.size(), 3u);
  for (size_t pass = 0; pass < r.firedAt.size(); ++pass) {
    // Due at pass + 0.5; reported in the step that first reaches it.
    EXPECT_GE(r.firedAt[pass], pass + 0.5f - 1e-4f);
    // One step covers dt / 0.8, about 0.021 of a pass, which bounds how late an event can be seen.
    // The 1e-4 absorbs float error from the summed steps.
    EXPECT_LT(r.firedAt[pass], pass + 0.5f + dt / 0.8f + 1e-4f);
  }
}

TEST(AnimatorState, LargeStepFiresEveryPassItCrosses) {
  struct Case {
    float start;
    float step;  // seconds
    size_t expected;
  };
  // Start is in passes and step in seconds, so a step is divided by the 0.8 s length. The span
  // includes its start but not its end: 2.8 s is 3.5 passes, and the marker at 3.5 is left for the
  // next advance.
  const Case cases[] = {
      {0.0f, 0.8f * 3.5f, 3},  // [0, 3.5) holds 0.5, 1.5 and 2.5
      {0.0f, 0.8f * 3.6f, 4},  // ... and 3.5
      {0.6f, 0.8f, 1},         // [0.6, 1.6) holds 1.5 only
      {0.5f, 0.0f, 0},         // no time, no event
      {0.5f, 0.001f, 1},       // a marker exactly at the start is due at once
  };
  for (const auto& c : cases) {
    Recorder r;
    // Needed for the large steps: with the flag off, Attacking -> Idle would take over and the
    // later passes would not be counted.
    r.anim.SetBool("Attacking", true);
    r.anim.Play("Attacking", 0, c.start);
    r.Step(c.step);
    EXPECT_EQ(r.methods.size(), c.expected) << "start " << c.start << " step " << c.step;
  }
}

TEST(AnimatorState, SmallAndLargeStepsLandInTheSameState) {
  // Reload plays once (1.2 s) then the exit-time transition leads to Idle; 2 s in total.
  Recorder small, large;
  small.anim.Play("Reload", 0, 0.0f);
  large.anim.Play("Reload", 0, 0.0f);
  small.Run(2.0f, 0.01f);
  large.Step(2.0f);
  // ReloadEnd sits at 1.0, the same point as the exit time, so it has to fire before the
  // transition leaves the state.
  EXPECT_EQ(small.methods, (std::vector<std::string>{"ReloadStart", "ReloadEnd"}));
  EXPECT_EQ(large.methods, small.methods);
  // Reload uses 1.2 s of the 2 s, and the remaining 0.8 s must carry over into Idle, whose length
  // is 1 s, giving 0.8. The stepped run gets a tolerance of two steps (0.02), since it may leave
  // Reload a step late.
  const auto a = small.anim.CurrentStateInfo(0), b = large.anim.CurrentStateInfo(0);
  EXPECT_TRUE(a.IsName("Idle"));
  EXPECT_TRUE(b.IsName("Idle"));
  EXPECT_NEAR(a.normalizedTime, 0.8f, 0.02f);
  EXPECT_NEAR(b.normalizedTime, 0.8f, 1e-4f);
}

TEST(AnimatorState, EventArgumentReachesTheFiredEvent) {
  Recorder r;
  r.anim.Play("Reload", 0, 0.0f);
  // 0.1 s is about 0.08 of the 1.2 s Reload, so ReloadStart at 0.0 is due and ReloadEnd at 1.0 is
  // not.
  r.Step(0.1f);
  ASSERT_EQ(r.fired.size(), 1u);
  EXPECT_EQ(std::get<int>(r.fired[0].event->arg), 2);
}

TEST(AnimatorState, BoolTransitionHoldsWithoutRestartingItsDestination) {
  Recorder r;
  ASSERT_TRUE(r.anim.SetBool("Attacking", true));
  r.Run(2.0f, 0.05f);
  const auto info = r.anim.CurrentStateInfo(0);
  EXPECT_TRUE(info.IsName("Attacking"));
  // 2 s at 0.8 s per pass is about 2.5 passes, whereas a restart on each step would keep the time
  // near zero.
  EXPECT_GT(info.normalizedTime, 2.0f);  // kept counting passes: the Any-state transition did not restart it
  r.anim.SetBool("Attacking", false);
  r.Step(0.05f);
  EXPECT_TRUE(r.anim.CurrentStateInfo(0).IsName("Idle"));
}

TEST(AnimatorState, TriggerIsConsumedByTheTransitionItFires) {
  Recorder r;
  ASSERT_TRUE(r.anim.SetTrigger("Hit"));
  r.Step(0.1f);
  EXPECT_TRUE(r.anim.CurrentStateInfo(0).IsName("Hit"));
  r.Run(0.5f, 0.1f);  // Hit (0.4 s, once) ends and returns to Idle; the trigger must not fire it again
  EXPECT_TRUE(r.anim.CurrentStateInfo(0).IsName("Idle"));

  // Setting and resetting happen with no advance in between, so the transition gets no chance to
  // see the trigger.
  r.anim.SetTrigger("Hit");
  r.anim.ResetTrigger("Hit");
  r.Step(0.1f);
  EXPECT_TRUE(r.anim.CurrentStateInfo(0).IsName("Idle"));
}

TEST(AnimatorState, NumericConditionsMustAllHold) {
  Recorder r;
  r.anim.SetFloat("Speed", 1.0f);
  // Speed 1.0 passes its threshold of 0.1, but Ammo 0 is not greater than 0, so one condition out
  // of two holds and Idle stays.
  r.anim.SetInteger("Ammo", 0);
  r.Step(0.1f);
  EXPECT_TRUE(r.anim.CurrentStateInfo(0).IsName("Idle"));
  r.anim.SetInteger("Ammo", 1);
  r.Step(0.1f);
  EXPECT_TRUE(r.anim.CurrentStateInfo(0).IsName("Walk"));
}

TEST(AnimatorState, ParametersRejectMissingNamesAndOtherTypes) {
  AnimatorState anim(MakeController());
  // Setters answer false both for an unknown name and for a parameter of another type, so a caller
  // can't tell the two apart from the result.
  EXPECT_FALSE(anim.SetBool("Missing", true));
  EXPECT_FALSE(anim.SetBool("Hit", true));  // a trigger
  EXPECT_FALSE(anim.SetFloat("Speed", NAN));
  // Reading under the wrong type gives an empty optional, not a converted 0 or 1.
  EXPECT_FALSE(anim.GetInteger("Attacking").has_value());
  EXPECT_EQ(anim.GetInteger("Ammo"), 3);  // default from the asset
  EXPECT_EQ(anim.GetBool("Attacking"), false);
}

TEST(AnimatorState, PlayFindsTheLayerAndKeepsOrRestarts) {
  AnimatorState anim(MakeController());
  std::vector<FiredAnimationEvent> fired;
  EXPECT_FALSE(anim.Play("Nope"));
  // With no layer given, the layers are searched for the state; naming layer 0, as below, limits
  // the search to it and fails.
  EXPECT_TRUE(anim.Play("Wave"));  // only on layer 1
  EXPECT_TRUE(anim.CurrentStateInfo(1).IsName("Wave"));
  EXPECT_TRUE(anim.CurrentStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(anim.Play("Wave", 0));

  anim.Play("Running", 0, 0.0f);
  // 0.25 s of the 0.5 s Running state is half a pass, which the Play without a time must leave
  // alone.
  anim.Advance(0.25f, fired);
  anim.Play("Running");  // keep time: already playing
  EXPECT_FLOAT_EQ(anim.CurrentStateInfo(0).normalizedTime, 0.5f);
  anim.Play("Running", 0, 0.0f);  // explicit time restarts
  EXPECT_FLOAT_EQ(anim.CurrentStateInfo(0).normalizedTime, 0.0f);
  anim.Play("Running", 0, 0.25f);
  EXPECT_FLOAT_EQ(anim.CurrentStateInfo(0).normalizedTime, 0.25f);
}

TEST(AnimatorState, PoseWrapsLoopsClampsOnceAndFades) {
  AnimatorState anim(MakeController());
  std::vector<FiredAnimationEvent> fired;
  anim.Play("Running", 0, 0.0f);
  anim.Advance(0.6f, fired);  // 1.2 passes
  EXPECT_EQ(anim.Pose(0).state, "Running");
  // A looping state shows the fraction of its pass: 0.6 s / 0.5 s = 1.2, so the phase is 0.2.
  EXPECT_NEAR(anim.Pose(0).phase, 0.2f, 1e-4f);

  anim.Play("Reload", 0, 3.0f);  // far past its end; Reload -> Idle fires on the next advance
  // Reload does not loop, so its phase stops at 1 instead of wrapping 3.0 round to 0.
  EXPECT_FLOAT_EQ(anim.Pose(0).phase, 1.0f);

  anim.Play("Running", 0, 0.0f);
  anim.CrossFade("Walk", 0.5f, 0);
  // Half of the 0.5 s fade has passed, so the blend is 0.5. The next advance brings the total to
  // 0.55 s and ends the fade.
  anim.Advance(0.25f, fired);
  const auto pose = anim.Pose(0);
  EXPECT_EQ(pose.state, "Walk");
  EXPECT_EQ(pose.fromState, "Running");
  EXPECT_NEAR(pose.blend, 0.5f, 1e-4f);
  anim.Advance(0.3f, fired);
  EXPECT_FALSE(anim.IsInTransition(0));
  EXPECT_TRUE(anim.Pose(1).state == "Aim");
  // The controller has two layers, so index 2 is out of range and gives an empty pose.
  EXPECT_TRUE(anim.Pose(2).state.empty());
}

}  // namespace
}  // namespace tv
