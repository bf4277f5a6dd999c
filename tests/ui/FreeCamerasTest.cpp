/*
 * Drives CamController and SmoothCameraOrbit with fed keys, touches, mouse buttons and wheel, and
 * reads the resulting positions and angles. CamController listens to keys or to touches depending
 * on which helper objects are in the scene and on their static flags. Its speeds and limits are
 * static as well, so the fixture sets them before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "ui/CamController.h"
#include "ui/SmoothCameraOrbit.h"
#include "ui/Mobile.h"
#include "multiplayer/MobileMultiplayer.h"

namespace tv {
namespace {

class FreeCamerasTest : public testing::Test {
 protected:
  FreeCamerasTest() {
    CamController::movespeed = 10.f;
    CamController::zoomSpeed = 10.f;
    CamController::mouseSensitivity = 100.f;
    CamController::clampAngle = 80.f;
    Mobile::camEnabled = MobileMultiplayer::camEnabled = false;
  }
  ~FreeCamerasTest() override {
    CamController::movespeed = CamController::zoomSpeed = CamController::mouseSensitivity = CamController::clampAngle = 0.f;
    Mobile::camEnabled = false;
    MobileMultiplayer::camEnabled = true;  // its start value
    // Drops held keys and touches, which would otherwise reach the next test.
    InputFeed::Reset();
  }
  Engine engine_;
};

// With no helper object present, the keys move the camera and the flags do not matter. With a
// helper, the keys are ignored and touches turn the camera only if the flag of a helper that is
// present is on: in the second row the multiplayer flag is on, but its object is missing.
TEST_F(FreeCamerasTest, ControlFollowsTheTouchHelpersAndTheirFlags) {
  struct Case {
    const char* what;
    bool mobile, multiplayer, mobileFlag, multiplayerFlag;
    bool keysMove, touchTurns;
  };
  const Case cases[] = {
      {"neither helper: computer", false, false, true, true, true, false},
      {"Mobile, flag off", true, false, false, true, false, false},
      {"Mobile, flag on", true, false, true, false, false, true},
      {"Mobile multiplayer, flag on", false, true, false, true, false, true},
      {"both, only Mobile's flag", true, true, true, false, false, true},
      {"both, no flag", true, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    InputFeed::Reset();
    Mobile::camEnabled = c.mobileFlag;
    MobileMultiplayer::camEnabled = c.multiplayerFlag;
    // The helpers are recognised by object name and exist before the camera's first step.
    GameObject* helperA = c.mobile ? GameObject::Create("Mobile") : nullptr;
    GameObject* helperB = c.multiplayer ? GameObject::Create("Mobile multiplayer") : nullptr;
    Transform* cam = GameObject::Create("Cam")->transform();
    cam->gameObject()->AddComponent<CamController>();
    engine_.Step();
    InputFeed::Key(KeyCode::D, true);
    InputFeed::TouchDown(1, {100, 100});
    engine_.Step();
    InputFeed::TouchMove(1, {160, 100});
    engine_.Step();
    EXPECT_EQ(cam->position().x > 0.01f, c.keysMove) << c.what;
    const float yaw = cam->eulerAngles().y;
    // The upper bound keeps a turn to the left, which can read as an angle such as 350, from
    // passing as a turn to the right.
    EXPECT_EQ(yaw > 0.01f && yaw < 180.f, c.touchTurns) << c.what << " yaw " << yaw;
    InputFeed::Key(KeyCode::D, false);
    InputFeed::TouchUp(1, {160, 100});
    engine_.Step();
    Object::Destroy(cam->gameObject());
    if (helperA) Object::Destroy(helperA);
    if (helperB) Object::Destroy(helperB);
    // One more step after the destruction, so the next case starts without this case's camera and
    // helpers.
    engine_.Step();
  }
}

TEST_F(FreeCamerasTest, ThreeTouchesDoNothingAndTwoDollyForwardWhenSpread) {
  GameObject::Create("Mobile");
  Mobile::camEnabled = true;
  Transform* cam = GameObject::Create("Cam")->transform();
  cam->gameObject()->AddComponent<CamController>();
  engine_.Step();
  InputFeed::TouchDown(1, {100, 100});
  InputFeed::TouchDown(2, {200, 100});
  InputFeed::TouchDown(3, {300, 100});
  engine_.Step();
  InputFeed::TouchMove(1, {50, 100});
  engine_.Step();
  EXPECT_FLOAT_EQ(cam->position().z, 0.f);
  InputFeed::TouchUp(3, {300, 100});
  // A step with just two touches down comes before the next move, so the spread is measured from
  // 150 to 200 pixels.
  engine_.Step();
  InputFeed::TouchMove(1, {0, 100});  // spread by 50
  engine_.Step();
  // 50 pixels * 0.005 * 10 = 2.5 units forward.
  EXPECT_NEAR(cam->position().z, 50 * 0.005f * 10.f, 1e-4);
}

// The start pitch is taken as it reads, so 350 is not treated as -10: with a limit of 30 it ends
// at 30, the upper bound.
TEST_F(FreeCamerasTest, PitchIsClampedFromTheFirstTurn) {
  struct Case {
    float startPitch, clamp, expected;
  };
  const Case cases[] = {{350.f, 30.f, 30.f}, {350.f, 0.f, 0.f}, {10.f, 80.f, 10.f}};
  for (const Case& c : cases) {
    CamController::clampAngle = c.clamp;
    Transform* cam = GameObject::Create("Cam")->transform();
    cam->SetLocalEulerAngles({c.startPitch, 0, 0});
    auto* ctl = cam->gameObject()->AddComponent<CamController>();
    engine_.Step();
    // The button is held without any mouse movement, so a changed pitch comes from the clamp
    // alone.
    InputFeed::MouseButton(2, true);
    engine_.Step();
    EXPECT_NEAR(ctl->rotationX, c.expected, 1e-3) << "from " << c.startPitch << " clamp " << c.clamp;
    InputFeed::MouseButton(2, false);
    Object::Destroy(cam->gameObject());
    engine_.Step();
  }
}

// A negative x at the start gives a yaw of 180; the multiplayer flag has to be set before the
// first step.
TEST_F(FreeCamerasTest, MultiplayerCameraOnTheWestSideTurnsRound) {
  Transform* cam = GameObject::Create("Cam")->transform();
  cam->SetPosition({-5, 0, 0});
  auto* ctl = cam->gameObject()->AddComponent<CamController>();
  ctl->multiplayer = true;
  engine_.Step();
  EXPECT_NEAR(ctl->rotationY, 180.f, 1e-3);
}

// Angles beyond a full turn are moved by 360 first: -370 becomes -10 and stays within the limits.
// 100 is less than a full turn, so it is cut to 80.
TEST(SmoothCameraOrbitClamp, WrapsOnceThenClamps) {
  struct Case {
    float in, lo, hi, out;
  };
  const Case cases[] = {{-370, -80, 80, -10}, {370, -80, 80, 10}, {100, -80, 80, 80}, {-100, -80, 80, -80}, {45, -80, 80, 45}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SmoothCameraOrbit::ClampAngle(c.in, c.lo, c.hi), c.out) << c.in;
}

TEST_F(FreeCamerasTest, OrbitMakesATargetKeepsBoundsAndTurnsByItselfWhenIdle) {
  Transform* cam = GameObject::Create("Orbit")->transform();
  auto* orbit = cam->gameObject()->AddComponent<SmoothCameraOrbit>();
  // No step has run yet, so adding the component is enough to create the target, 5 units ahead of
  // the camera.
  ASSERT_NE(GameObject::Find("Cam Target"), nullptr);
  EXPECT_NEAR(orbit->target.get()->transform()->position().z, 5.f, 1e-4);
  for (int i = 0; i < 49; ++i) engine_.Step();
  EXPECT_FLOAT_EQ(orbit->xDeg, 0.f) << "no idle turn before 50 steps";
  for (int i = 0; i < 3; ++i) engine_.Step();
  EXPECT_GT(orbit->xDeg, 0.f);
  EXPECT_GT(orbit->idleSmooth, 0.f);

  InputFeed::MouseButton(0, true);  // a press stops the idle turn at once
  engine_.Step();
  EXPECT_FLOAT_EQ(orbit->idleTimer, 0.f);
  EXPECT_FLOAT_EQ(orbit->idleSmooth, 0.f);
  InputFeed::MouseButton(0, false);

  // A large scroll in each direction pushes against the nearest and the farthest distance allowed.
  for (float wheel : {50.f, -50.f}) {
    InputFeed::Scroll(wheel);
    for (int i = 0; i < 30; ++i) engine_.Step();
    EXPECT_GE(orbit->desiredDistance, 0.6f);
    EXPECT_LE(orbit->desiredDistance, 20.f);
  }
  // Uses the current distance, since the desired one is only the goal set by the wheel.
  EXPECT_NEAR(glm::distance(cam->position(), orbit->target.get()->transform()->position()), orbit->currentDistance, 1e-3);
}

}  // namespace
}  // namespace tv
