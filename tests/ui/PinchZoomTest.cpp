/*
 * Drives a zoom component with simulated fingers and a mouse wheel, then reads the result from the
 * field of view of the camera on the same object. The fixture builds that object and runs one
 * frame. The component is still switched off at that point, so a test that wants zooming enables
 * it first.
 */
#include "ui/PinchZoom.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"

namespace tv {
namespace {

class PinchZoomTest : public testing::Test {
 protected:
  PinchZoomTest() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    camera_ = go->AddComponent<Camera>();
    zoom_ = go->AddComponent<PinchZoom>();
    engine_.Step();
  }
  // Fingers come down at `from` (one frame), then move to `to` (one frame).
  void Pinch(const std::vector<glm::vec2>& from, const std::vector<glm::vec2>& to) {
    for (size_t i = 0; i < from.size(); ++i) InputFeed::TouchDown(static_cast<int>(i) + 1, from[i]);
    engine_.Step();
    for (size_t i = 0; i < to.size(); ++i) InputFeed::TouchMove(static_cast<int>(i) + 1, to[i]);
    engine_.Step();
    // Lifting the fingers and running two more frames lets the next pinch in a loop begin with
    // fresh touches.
    for (size_t i = 0; i < to.size(); ++i) InputFeed::TouchUp(static_cast<int>(i) + 1, to[i]);
    engine_.RunFrames(2);
  }

  // As a member, the engine exists before the constructor body creates objects in it.
  Engine engine_;
  Camera* camera_ = nullptr;
  PinchZoom* zoom_ = nullptr;
};

TEST_F(PinchZoomTest, StartsSwitchedOffWithTheMainCamera) {
  EXPECT_EQ(PinchZoom::Instance.get(), zoom_);
  EXPECT_EQ(zoom_->_camera.get(), camera_);
  EXPECT_FALSE(zoom_->enabled());
  // If enabled, this spread from 400 to 600 would narrow the view to 30, so an unchanged 60 proves
  // the component is off.
  Pinch({{400, 360}, {800, 360}}, {{300, 360}, {900, 360}});
  EXPECT_EQ(camera_->fieldOfView, 60.f) << "off until the battle enables it";
}

TEST_F(PinchZoomTest, TwoFingersChangeTheFieldOfViewByTheirDistanceWithinThirtyAndSixty) {
  zoom_->SetEnabled(true);
  struct Case {
    const char* what;
    float fovBefore;
    std::vector<glm::vec2> from, to;
    float fovAfter;
  };
  // The view changes by half the change in finger distance. Spreading from 400 to 420 takes 10
  // off, and the diagonal goes from 500 to 520 with the same effect.
  const Case cases[] = {
      {"spreading narrows", 50, {{400, 360}, {800, 360}}, {{390, 360}, {810, 360}}, 40},
      {"pinching widens", 40, {{400, 360}, {800, 360}}, {{410, 360}, {790, 360}}, 50},
      {"diagonal distance", 45, {{0, 0}, {300, 400}}, {{0, 0}, {312, 416}}, 35},
      {"never below 30", 35, {{400, 360}, {800, 360}}, {{100, 360}, {1100, 360}}, 30},
      {"never above 60", 55, {{100, 360}, {1100, 360}}, {{600, 360}, {620, 360}}, 60},
      {"moving together keeps it", 45, {{400, 360}, {800, 360}}, {{450, 300}, {850, 300}}, 45},
      {"one finger", 45, {{400, 360}}, {{600, 360}}, 45},
      {"three fingers", 45, {{400, 360}, {800, 360}, {600, 100}}, {{300, 360}, {900, 360}, {600, 100}}, 45},
  };
  for (const Case& c : cases) {
    camera_->fieldOfView = c.fovBefore;
    Pinch(c.from, c.to);
    EXPECT_NEAR(camera_->fieldOfView, c.fovAfter, 1e-3f) << c.what;
  }
}

TEST_F(PinchZoomTest, TheMouseWheelZoomsLikeAPinchOnADesktop) {
  zoom_->SetEnabled(true);
  InputFeed::SetMouseAsTouch(true);
  InputFeed::MouseMove({640, 360});
  InputFeed::Scroll(1.f);  // away from the player: in
  engine_.RunFrames(2);
  const float in = camera_->fieldOfView;
  EXPECT_LT(in, 60.f);
  engine_.RunFrames(12);  // the gesture ends
  InputFeed::Scroll(-1.f);
  engine_.RunFrames(2);
  EXPECT_GT(camera_->fieldOfView, in);
  // InputFeed is static, so its state is not tied to this fixture. The checks above are EXPECTs,
  // so this line runs even when one fails.
  InputFeed::Reset();
}

}  // namespace
}  // namespace tv
