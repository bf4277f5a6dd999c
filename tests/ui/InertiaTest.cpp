/*
 * Feeds touches and mouse input to a camera mover frame by frame and checks where the camera ends
 * up. A typical case places the camera, clears its speeds, puts a finger down, moves it and
 * compares the position after that single move. With GameModel::FPSMode off the camera slides
 * against the finger between four markers; with it on the camera goes with the finger and its
 * pitch follows its height. Mode, recoil and input source are statics shared by the tests, so the
 * fixture sets them before and after each one.
 */
#include "ui/Inertia.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui/SniperRecoil.h"

namespace tv {
namespace {

constexpr float kDt = 1.f / 60.f;
constexpr glm::vec2 kMiddle{640, 360};  // of the default 1280 x 720 screen

// A bare camera between four markers; it moves itself. Past the first 0.2 s of the scene, when drags begin to count.
class InertiaTest : public testing::Test {
 protected:
  // Markers and refObject are set before the engine runs, since a missing marker logs an error and
  // keeps the camera still.
  InertiaTest() {
    GameModel::FPSMode = false;
    GameModel::FPSModeStartTime = 0.f;
    GameModel::LastFPSRecoilTime = 0.f;
    SniperRecoil::AddedHeight = 0.f;
    Inertia::useMouseAxes = false;
    Screen::Reset();  // 1280 x 720
    cam_ = GameObject::Create("Main Camera")->transform();
    inertia_ = cam_->gameObject()->AddComponent<Inertia>();
    inertia_->refObject = cam_;
    SetBounds(-60, 60, -60, -8);
    engine_.RunSeconds(0.25);
  }
  // These statics outlive the engine, so a test that ends in action mode would otherwise pass that
  // mode on.
  ~InertiaTest() override {
    GameModel::FPSMode = false;
    SniperRecoil::AddedHeight = 0.f;
    Inertia::useMouseAxes = false;
  }
  // A second call makes four new markers and points the component at them; the earlier ones stay
  // in the scene but no longer count.
  void SetBounds(float minX, float maxX, float minZ, float maxZ) {
    auto marker = [](const char* name, glm::vec3 at) {
      Transform* t = GameObject::Create(name)->transform();
      t->SetPosition(at);
      return t;
    };
    inertia_->_minXPos = marker("MinX", {minX, 0, 0});
    inertia_->_maxXPos = marker("MaxX", {maxX, 0, 0});
    inertia_->_minZPos = marker("MinZ", {0, 0, minZ});
    inertia_->_maxZPos = marker("MaxZ", {0, 0, maxZ});
  }
  // Finger 1 comes down at `at` (one frame), then moves by `move` (one frame).
  void Drag(glm::vec2 at, glm::vec2 move) {
    // The down frame has no movement yet, so the camera's shift comes from the second frame alone
    // and `move` is the whole pixel delta.
    InputFeed::TouchDown(1, at);
    engine_.Step();
    finger_ = at + move;
    InputFeed::TouchMove(1, finger_);
    engine_.Step();
  }
  void Lift() {
    InputFeed::TouchUp(1, finger_);
    engine_.Step();
    engine_.Step();
  }

  Engine engine_;
  LogCapture log_;
  Transform* cam_ = nullptr;
  Inertia* inertia_ = nullptr;
  glm::vec2 finger_{0.f};
};

TEST_F(InertiaTest, DragsStartOnlyOutsideTheLeftTenthAndTheTopStrip) {
  struct Case {
    glm::vec2 at;
    bool drags;
  };
  // On 1280 x 720 a tenth of the width is 128 px, and the top strip begins at 85 % of the height,
  // 612 px from the bottom. Both limits are themselves refused, while 129 and 611 are accepted.
  const Case cases[] = {
      {kMiddle, true}, {{128, 360}, false}, {{129, 360}, true}, {{640, 612}, false}, {{640, 611}, true},
      {{5, 715}, false},
  };
  for (const Case& c : cases) {
    cam_->SetPosition({0, 28, -38});
    // A glide left over from the previous case would shift the camera before the finger moves.
    inertia_->speed = inertia_->avgSpeed = glm::vec3(0);
    Drag(c.at, {20, 0});
    EXPECT_EQ(inertia_->dragging, c.drags) << c.at.x << "," << c.at.y;
    // Against the finger: 20 px to the right is 2 units to the left.
    EXPECT_NEAR(cam_->position().x, c.drags ? -2.f : 0.f, 1e-4f) << c.at.x << "," << c.at.y;
    Lift();
  }
}

TEST_F(InertiaTest, SpectatorMovesStayInsideTheMarkersAndSnapBackWhenPushedOut) {
  struct Case {
    const char* what;
    glm::vec3 start;
    glm::vec2 move;  // finger movement in the drag frame
    glm::vec3 end;
  };
  // Sideways a pixel is 0.1 unit, in depth 0.01 unit on both y and z. 58 + 3 = 61 and 57 + 3 = 60
  // are both refused, so a step must end strictly inside. Depth tests ten times the step: from z =
  // -12, 50 px make 0.5, tested as -12 + 5 = -7, beyond -8; from -57, 40 px are tested as -57 - 4
  // = -61, beyond -60. A camera already outside is put on the marker only when pushed further out.
  const Case cases[] = {
      {"sideways inside", {0, 28, -38}, {-30, 0}, {3, 28, -38}},
      {"sideways past the far marker is skipped", {58, 28, -38}, {-30, 0}, {58, 28, -38}},
      {"sideways onto a marker is skipped too", {57, 28, -38}, {-30, 0}, {57, 28, -38}},
      {"depth inside", {0, 28, -38}, {0, 50}, {0, 27.5f, -38.5f}},
      {"depth test looks ten times ahead", {0, 28, -12}, {0, -50}, {0, 28, -12}},
      {"depth near the back marker", {0, 28, -57}, {0, 40}, {0, 28, -57}},
      {"past the near marker and pushed out: back on it", {-61, 28, -38}, {30, 0}, {-60, 28, -38}},
      {"past the near marker and pushed in: moves in", {-61, 28, -38}, {-30, 0}, {-58, 28, -38}},
      {"past the far marker and pushed out: back on it", {62, 28, -38}, {-30, 0}, {60, 28, -38}},
  };
  for (const Case& c : cases) {
    cam_->SetPosition(c.start);
    inertia_->speed = inertia_->avgSpeed = glm::vec3(0);
    Drag(kMiddle, c.move);
    EXPECT_NEAR(glm::distance(cam_->position(), c.end), 0.f, 1e-4f)
        << c.what << ": at " << cam_->position().x << "," << cam_->position().y << "," << cam_->position().z;
    Lift();
  }
}

TEST_F(InertiaTest, SnapBackStopsTheSidewaysGlide) {
  cam_->SetPosition({-61, 28, -38});
  Drag(kMiddle, {30, 10});
  // The average is cleared as well, because a lifted finger glides on at the average and would
  // push out again.
  EXPECT_EQ(inertia_->speed.x, 0.f);
  EXPECT_EQ(inertia_->avgSpeed, glm::vec3(0));
}

TEST_F(InertiaTest, LiftedFingerGlidesOnAtTheAveragedSpeedAndSlowsDown) {
  // The default markers are too close for this: near an end the average restarts in each drag
  // frame and would not build up.
  SetBounds(-1000, 1000, -1000, 1000);
  cam_->SetPosition({0, 28, -38});
  InputFeed::TouchDown(1, kMiddle);
  engine_.Step();
  glm::vec2 at = kMiddle;
  // Each frame moves the average 1/60 of the way towards that frame's 10 px, so after 30 frames it
  // stands near 3.96.
  for (int i = 0; i < 30; ++i) {
    at.x += 10;
    InputFeed::TouchMove(1, at);
    engine_.Step();
  }
  // The average after 30 frames of 10 px: 10 × (1 - (1 - dt)^30).
  const float avg = 10.f * (1.f - std::pow(1.f - kDt, 30.f));
  EXPECT_NEAR(inertia_->avgSpeed.x, avg, 1e-3f);
  InputFeed::TouchUp(1, at);
  engine_.Step();  // the lift frame still counts the touch: one more drag frame
  engine_.Step();
  EXPECT_FALSE(inertia_->dragging);
  const float glide = inertia_->speed.x;
  EXPECT_GT(glide, 0.f);
  EXPECT_LT(glide, 10.f);
  const float x = cam_->position().x;
  engine_.Step();
  // A gliding frame keeps 59/60 of the speed. A positive speed.x carries the camera towards
  // smaller x.
  EXPECT_NEAR(inertia_->speed.x, glide * (1.f - kDt), 1e-4f);
  EXPECT_LT(cam_->position().x, x) << "gliding on";
}

TEST_F(InertiaTest, NearEitherEndTheGlideRestartsEveryDragFrame) {
  SetBounds(-150, 150, -1000, 1000);
  struct Case {
    float x;
    bool glides;
  };
  // With the ends at -150 and 150, x = 0 is far from both and the average grows over two frames to
  // about 0.331. At -60 or 60 one end is 90 away, the old average is dropped and one frame's
  // 10/60, about 0.167, remains.
  for (const Case c : {Case{0, true}, Case{-60, false}, Case{60, false}}) {
    cam_->SetPosition({c.x, 28, -38});
    inertia_->speed = inertia_->avgSpeed = glm::vec3(0);
    Drag(kMiddle, {10, 0});
    InputFeed::TouchMove(1, finger_ + glm::vec2(10, 0));
    engine_.Step();
    const float avg = inertia_->avgSpeed.x;
    if (c.glides)
      EXPECT_NEAR(avg, 10.f * (1.f - (1.f - kDt) * (1.f - kDt)), 1e-4f) << c.x;
    else
      EXPECT_NEAR(avg, 10.f * kDt, 1e-4f) << c.x;  // only this frame's share
    finger_ += glm::vec2(10, 0);
    Lift();
  }
}

TEST_F(InertiaTest, FingerMovingIntoTheTopStripEndsTheDragAsIfLifted) {
  SetBounds(-1000, 1000, -1000, 1000);
  cam_->SetPosition({0, 28, -38});
  Drag({640, 580}, {10, 10});
  InputFeed::TouchMove(1, {660, 600});
  engine_.Step();
  const glm::vec3 avg = inertia_->avgSpeed;
  InputFeed::TouchMove(1, {670, 640});  // into the top 15 %
  engine_.Step();
  EXPECT_FALSE(inertia_->dragging);
  // The frame that ends the drag takes over the average as speed and already slows it once, hence
  // the single factor.
  EXPECT_NEAR(inertia_->speed.x, avg.x * (1.f - kDt), 1e-4f);
  const float x = cam_->position().x;
  InputFeed::TouchMove(1, {690, 360});  // back in the zone: no new drag without a new touch
  engine_.Step();
  EXPECT_FALSE(inertia_->dragging);
  EXPECT_LT(cam_->position().x, x);
}

TEST_F(InertiaTest, TwoFingersRunNoDragStepAndTheGlideDecays) {
  SetBounds(-1000, 1000, -1000, 1000);
  Drag(kMiddle, {10, 0});
  // A drag step would replace this 8 by the 40 px moved below; plain decay gives 8 x 59/60, about
  // 7.87.
  inertia_->speed = {8, 0, 0};
  InputFeed::TouchDown(2, {900, 300});
  InputFeed::TouchMove(1, finger_ + glm::vec2(40, 0));
  engine_.Step();
  EXPECT_NEAR(inertia_->speed.x, 8.f * (1.f - kDt), 1e-4f);
  EXPECT_TRUE(inertia_->dragging);
}

TEST_F(InertiaTest, NoDragsInTheFirstMomentOfAnActionModeOrOfTheScene) {
  // With the start time set to now, the drag falls into the barred moment although FPSMode itself
  // is still off.
  GameModel::FPSModeStartTime = Time::timeSinceLevelLoad();
  Drag(kMiddle, {30, 30});
  EXPECT_EQ(inertia_->speed, glm::vec3(0));
  EXPECT_EQ(cam_->position(), glm::vec3(0));
  engine_.RunSeconds(0.2);
  // The finger has stayed down all along; once the wait is over its movement counts without a new
  // touch.
  InputFeed::TouchMove(1, finger_ + glm::vec2(30, 0));
  engine_.Step();
  EXPECT_NEAR(cam_->position().x, -3.f, 1e-4f);
}

TEST_F(InertiaTest, ActionModeMovesWithTheFingerBetweenFloorAndTopAndPitchesByHeight) {
  GameModel::FPSMode = true;
  GameModel::LastFPSRecoilTime = 1e6f;  // no sink
  struct Case {
    const char* what;
    glm::vec3 start;
    glm::vec2 move;
    float recoil;
    glm::vec3 end;
  };
  // Here 100 px are 3 units sideways and 0.7 in height. A step past a limit is skipped whole, not
  // shortened: 24.5 + 0.7 = 25.2 and 17.5 - 0.7 = 16.8 leave the height as it was. Beyond the side
  // marker the camera stays at 61 and is not pulled back to 60 as in the other mode. The recoil
  // comes on top of the finger's step: 20 + 0.7 + 0.5 = 21.2.
  const Case cases[] = {
      {"sideways with the finger", {0, 20, -38}, {100, 0}, 0, {3, 20, -38}},
      {"sideways stops at the marker", {61, 20, -38}, {100, 0}, 0, {61, 20, -38}},
      {"up", {0, 20, -38}, {0, 100}, 0, {0, 20.7f, -38}},
      {"not up to the top", {0, 24.5f, -38}, {0, 100}, 0, {0, 24.5f, -38}},
      {"down", {0, 20, -38}, {0, -100}, 0, {0, 19.3f, -38}},
      {"not down to the floor", {0, 17.5f, -38}, {0, -100}, 0, {0, 17.5f, -38}},
      {"a kick lifts even above the top", {0, 26, -38}, {0, 0}, 0.5f, {0, 26.5f, -38}},
      {"a kick with the finger", {0, 20, -38}, {0, 100}, 0.5f, {0, 21.2f, -38}},
  };
  for (const Case& c : cases) {
    cam_->SetPosition(c.start);
    cam_->SetLocalEulerAngles({0, 0, 0});
    inertia_->speed = inertia_->avgSpeed = glm::vec3(0);
    InputFeed::TouchDown(1, kMiddle);
    engine_.Step();
    cam_->SetPosition(c.start);
    cam_->SetLocalEulerAngles({0, 0, 0});  // the down frame pitched it
    SniperRecoil::AddedHeight = c.recoil;
    InputFeed::TouchMove(1, kMiddle + c.move);
    engine_.Step();
    // Cleared so that the kick does not reach the lift frames or the next case.
    SniperRecoil::AddedHeight = 0.f;
    EXPECT_NEAR(glm::distance(cam_->position(), c.end), 0.f, 1e-4f) << c.what;
    InputFeed::TouchUp(1, kMiddle + c.move);
    engine_.RunFrames(2);
  }
}

TEST_F(InertiaTest, ActionModePitchFollowsTheHeight) {
  GameModel::FPSMode = true;
  struct Case {
    float height;
    float pitch;
  };
  // The pitch falls linearly from 50 degrees at height 17 to 10 at 22 and is held constant outside
  // that range. Halfway, at 19.5, it is 30.
  for (const Case c : {Case{15, 50}, Case{17, 50}, Case{19.5f, 30}, Case{22, 10}, Case{24, 10}}) {
    cam_->SetPosition({0, c.height, -38});
    engine_.Step();
    EXPECT_NEAR(cam_->localEulerAngles().x, c.pitch, 1e-3f) << c.height;
  }
}

TEST_F(InertiaTest, ActionModeViewAboveTheTopSinksOnceTheRecoilIsQuiet) {
  GameModel::FPSMode = true;
  // With the recoil set to now, the view must hold its height until a quiet spell has passed; the
  // 0.2 s below are enough.
  GameModel::LastFPSRecoilTime = Time::timeSinceLevelLoad();
  cam_->SetPosition({0, 30, -38});
  engine_.Step();
  EXPECT_FLOAT_EQ(cam_->position().y, 30.f);
  engine_.RunSeconds(0.2);
  const float y = cam_->position().y;
  engine_.Step();
  // Along the camera's own down, pitched 10 degrees at this height.
  EXPECT_NEAR(y - cam_->position().y, 30.f * kDt * std::cos(glm::radians(10.f)), 1e-3f);
  // At about 0.49 a frame the 5 units down to 25 take well under a second. Sinking stops once 25
  // is reached, so the camera ends less than a step below it.
  engine_.RunSeconds(2.0);
  EXPECT_LE(cam_->position().y, 25.f);
  EXPECT_GT(cam_->position().y, 24.f);
}

TEST_F(InertiaTest, CastleTestsReadTheSidewaysMarkers) {
  struct Case {
    float x;
    bool nearEnemy, nearPlayer;
  };
  // With markers at -60 and 60 the two zones differ in depth: 53 is still outside the enemy's and
  // -50 outside the player's, and half a unit further is inside. Positions beyond a marker still
  // count as near.
  for (const Case c : {Case{0, false, false}, Case{53, false, false}, Case{53.5f, true, false}, Case{80, true, false},
                       Case{-50, false, false}, Case{-50.5f, false, true}, Case{-90, false, true}}) {
    cam_->SetPosition({c.x, 28, -38});
    EXPECT_EQ(inertia_->CameraNearEnemyCastle(), c.nearEnemy) << c.x;
    EXPECT_EQ(inertia_->CameraNearPlayerCastle(), c.nearPlayer) << c.x;
  }
}

TEST_F(InertiaTest, WindowMouseDragsTheCameraAsTouchZero) {
  InputFeed::SetMouseAsTouch(true);
  InputFeed::MouseMove(kMiddle);
  InputFeed::MouseButton(0, true);
  engine_.Step();
  InputFeed::MouseMove(kMiddle + glm::vec2(-40, 0));
  engine_.Step();
  EXPECT_NEAR(cam_->position().x, 4.f, 1e-4f);
  InputFeed::MouseButton(0, false);
  engine_.RunFrames(2);
  EXPECT_FALSE(inertia_->dragging);
}

TEST_F(InertiaTest, EditorMouseAxesDragWithoutTheTouchScreen) {
  Inertia::useMouseAxes = true;
  inertia_->lerpSpeed = 5.f;
  cam_->SetPosition({0, 28, -38});
  InputFeed::MouseMove(kMiddle);
  engine_.Step();
  // The pointer's jump to the middle may have left a speed, so it is cleared to let the press
  // start from rest.
  inertia_->speed = glm::vec3(0);
  InputFeed::MouseButton(0, true);
  engine_.Step();
  EXPECT_TRUE(inertia_->dragging);
  InputFeed::MouseMove(kMiddle + glm::vec2(-30, 0));  // "Mouse X" = -3
  engine_.Step();
  EXPECT_NEAR(cam_->position().x, 3.f, 1e-4f);
  InputFeed::MouseButton(0, false);
  engine_.Step();
  EXPECT_FALSE(inertia_->dragging);
  const float speed = inertia_->speed.x;
  engine_.Step();
  // On this path the decay is scaled by lerpSpeed: 1 - 5/60 keeps about 0.917 of the speed per
  // frame.
  EXPECT_NEAR(inertia_->speed.x, speed * (1.f - 5.f * kDt), 1e-4f);
}

TEST_F(InertiaTest, MissingMarkersLeaveTheCameraStill) {
  // One empty marker out of four is enough to stop movement on all axes, and two drag frames log
  // the error just once.
  inertia_->_maxZPos = Handle<Transform>();
  Drag(kMiddle, {30, 30});
  EXPECT_EQ(cam_->position(), glm::vec3(0));
  EXPECT_EQ(log_.Count(LogLevel::Error, "boundary marker is not set"), 1);
}

}  // namespace
}  // namespace tv
