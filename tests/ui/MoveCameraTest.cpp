#include "ui/MoveCamera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "ui/Inertia.h"

namespace tv {
namespace {

// A camera over a ground box, looking down at 45 degrees; the rig stands elsewhere.
class MoveCameraTest : public testing::Test {
 protected:
  MoveCameraTest() {
    Screen::Reset();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetLocalScale({200, 1, 200});
    ground->AddComponent<BoxCollider>();
    rig_ = GameObject::Create("CameraRig")->transform();
    rig_->SetPosition({50, 5, 5});
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam_ = cam->transform();
    cam_->SetPosition({0, 20, -20});
    cam_->SetEulerAngles({45, 0, 0});
    cam->AddComponent<Camera>();
    inertia_ = cam->AddComponent<Inertia>();
    inertia_->refObject = cam_;
    inertia_->SetEnabled(false);  // this test is about the hand-over only
    move_ = cam->AddComponent<MoveCamera>();
    move_->inertia = inertia_;
    move_->_root = rig_;
    engine_.Step();
  }
  void Tap(glm::vec2 at) {
    InputFeed::TouchDown(1, at);
    engine_.Step();
    InputFeed::TouchUp(1, at);
    engine_.RunFrames(2);
  }

  Engine engine_;
  Transform* rig_ = nullptr;
  Transform* cam_ = nullptr;
  Inertia* inertia_ = nullptr;
  MoveCamera* move_ = nullptr;
};

TEST_F(MoveCameraTest, TapOnSomethingSolidHangsTheCameraUnderTheRigInPlace) {
  InputFeed::TouchDown(1, {640, 360});
  engine_.Step();
  EXPECT_EQ(inertia_->refObject.get(), rig_);
  EXPECT_EQ(cam_->parent(), rig_);
  EXPECT_NEAR(glm::distance(cam_->position(), glm::vec3(0, 20, -20)), 0.f, 1e-4f);
  // The ray through the screen's middle runs along the camera's view onto the ground's top.
  EXPECT_NEAR(glm::dot(move_->ray.direction, cam_->forward()), 1.f, 1e-4f);
  EXPECT_NEAR(glm::distance(move_->hit.point, glm::vec3(0, 0.5f, -0.5f)), 0.f, 1e-2f);
  InputFeed::TouchUp(1, {640, 360});
  engine_.RunFrames(2);

  Tap({640, 360});  // again: the same assignment
  EXPECT_EQ(cam_->parent(), rig_);
  EXPECT_NEAR(glm::distance(cam_->position(), glm::vec3(0, 20, -20)), 0.f, 1e-4f);
}

TEST_F(MoveCameraTest, TapsOnTheSkyAndHeldFingersChangeNothing) {
  cam_->SetEulerAngles({-30, 0, 0});  // looking up: nothing under the pointer
  Tap({640, 360});
  EXPECT_EQ(inertia_->refObject.get(), cam_);
  EXPECT_EQ(cam_->parent(), nullptr);

  // A finger already down when the camera turns to the ground is no tap.
  InputFeed::TouchDown(1, {640, 360});
  engine_.Step();
  cam_->SetEulerAngles({45, 0, 0});
  engine_.RunFrames(3);
  EXPECT_EQ(cam_->parent(), nullptr);
}

TEST_F(MoveCameraTest, DisabledItLeavesTheCameraAlone) {
  move_->SetEnabled(false);
  Tap({640, 360});
  EXPECT_EQ(cam_->parent(), nullptr);
}

}  // namespace
}  // namespace tv
