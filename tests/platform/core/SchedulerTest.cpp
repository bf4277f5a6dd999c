// Delayed calls by name and step-wise routines on the game clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {
namespace {

// Shared by the component's methods and the tests; SetUp clears it, so each test starts from an
// empty list.
std::vector<std::string> log;

class Caller : public Component {
 public:
  // The frame number lets a test tell in which frame the call ran, not just that it ran.
  void A() { log.push_back("A@" + std::to_string(Time::frameCount())); }
  void B() { log.push_back("B@" + std::to_string(Time::frameCount())); }
  void CancelSelf() {
    log.push_back("C");
    // Cancels the repeat from inside its own call, so the scheduler must cope with an entry
    // removed while it is running.
    CancelInvoke("CancelSelf");
  }
  void Schedule0() {
    log.push_back("S");
    Invoke("A", 0);
  }

  Routine Waits(float seconds, bool realtime) {
    log.push_back("r0");
    if (realtime)
      co_await WaitForSecondsRealtime{seconds};
    else
      co_await WaitForSeconds{seconds};
    log.push_back("r1@" + std::to_string(Time::frameCount()));
  }
  Routine Child() {
    log.push_back("c0");
    co_await NextFrame{};
    log.push_back("c1");
  }
  Routine Parent() {
    log.push_back("p0");
    co_await Child();
    log.push_back("p1");
  }
  // Has no end of its own; it goes on until it is stopped or its object is deactivated.
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame{};
    }
  }
};

// Invoke looks methods up by these strings. The routines are missing here because they are passed
// to StartCoroutine as objects.
TV_COMPONENT(Caller, Component) {
  t.Method("A", &Caller::A);
  t.Method("B", &Caller::B);
  t.Method("CancelSelf", &Caller::CancelSelf);
  t.Method("Schedule0", &Caller::Schedule0);
}

class Delayed : public ::testing::Test {
 protected:
  void SetUp() override { log.clear(); }
  Engine engine;
  // Must stay below `engine`, as creating the object needs a running engine.
  Caller* c = GameObject::Create("caller")->AddComponent<Caller>();
};

TEST_F(Delayed, ZeroDelayNeverRunsInTheFrameItWasScheduled) {
  engine.Step();  // frame 1
  c->Invoke("Schedule0", 0);
  engine.Step();  // frame 2: Schedule0 runs and schedules A with delay 0
  engine.Step();  // frame 3: A runs
  EXPECT_EQ(log, (std::vector<std::string>{"S", "A@3"}));
}

TEST_F(Delayed, EqualDueTimesRunInSchedulingOrder) {
  c->Invoke("B", 0.1f);
  c->Invoke("A", 0.1f);
  c->Invoke("B", 0.1f);
  engine.RunSeconds(0.2);
  ASSERT_EQ(log.size(), 3u);
  // Compares only the leading letters, so the test does not depend on the frame in which 0.1 s is
  // reached.
  EXPECT_EQ(log[0].substr(0, 1) + log[1].substr(0, 1) + log[2].substr(0, 1), "BAB");
}

TEST_F(Delayed, DiesWithItsComponentAndCancels) {
  c->Invoke("A", 0.1f);
  c->Invoke("B", 0.1f);
  c->CancelInvoke("B");
  EXPECT_TRUE(c->IsInvoking("A"));
  EXPECT_FALSE(c->IsInvoking("B"));
  // A is still pending at this point; destroying the object has to drop it, while B was cancelled
  // by name.
  Object::Destroy(c->gameObject());
  engine.RunSeconds(0.5);
  EXPECT_TRUE(log.empty());
}

TEST_F(Delayed, TimeScaleZeroHoldsCallsAndRepeatsResume) {
  c->InvokeRepeating("A", 0.1f, 0.1f);
  Time::SetTimeScale(0);
  engine.RunSeconds(1.0);
  EXPECT_TRUE(log.empty());
  Time::SetTimeScale(1);
  // Game time stood still at scale 0, so the first call is still 0.1 s away. The calls fall at
  // 0.1, 0.2 and 0.3 s, and the next, at 0.4, lies outside the 0.35 s.
  engine.RunSeconds(0.35);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(Delayed, RepeatingCallCanCancelItself) {
  c->InvokeRepeating("CancelSelf", 0.05f, 0.05f);
  engine.RunSeconds(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"C"}));
  EXPECT_FALSE(c->IsInvoking());
}

TEST_F(Delayed, UnknownMethodIsALogLineNotACrash) {
  LogCapture capture;
  c->Invoke("Nope", 0.1f);
  engine.RunSeconds(0.2);
  EXPECT_TRUE(capture.Contains("has no method 'Nope'"));
}

TEST_F(Delayed, RoutineRunsToFirstWaitAtOnceThenOnGameTime) {
  c->StartCoroutine(c->Waits(0.5f, false));
  // StartCoroutine runs the body up to its first wait before it returns.
  EXPECT_EQ(log, (std::vector<std::string>{"r0"}));
  Time::SetTimeScale(0);
  engine.RunSeconds(2.0);
  EXPECT_EQ(log.size(), 1u) << "game-time waits hold while paused";
  Time::SetTimeScale(1);
  engine.RunSeconds(0.6);
  ASSERT_EQ(log.size(), 2u);
}

TEST_F(Delayed, RealtimeWaitRunsOnWhilePaused) {
  c->StartCoroutine(c->Waits(0.5f, true));
  Time::SetTimeScale(0);
  engine.RunSeconds(0.6);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(Delayed, NestedRoutineRunsInPlace) {
  c->StartCoroutine(c->Parent());
  EXPECT_EQ(log, (std::vector<std::string>{"p0", "c0"}));
  // One Step is enough for both entries: the parent goes on in the same frame in which the child
  // ends.
  engine.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"p0", "c0", "c1", "p1"}));
}

TEST_F(Delayed, RoutinesStopWithDeactivationAndStopCoroutine) {
  Coroutine r = c->StartCoroutine(c->Forever());
  engine.RunFrames(2);
  // One tick at the start and one for each of the two frames.
  EXPECT_EQ(log.size(), 3u);
  c->StopCoroutine(r);
  engine.RunFrames(2);
  EXPECT_EQ(log.size(), 3u);
  c->StartCoroutine(c->Forever());
  c->gameObject()->SetActive(false);
  engine.RunFrames(2);
  // The second routine ticks once at its start; deactivation then ends it before another frame.
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(engine.routineCount(), 0u);
}

}  // namespace
}  // namespace tv
