// Presses on world colliders through the main camera's ray, with no hook set.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/WorldPointer.h"

namespace tv {
namespace {

class Pressable : public Component {
 public:
  void OnMouseDown() override { ++downs; }
  void OnMouseUp() override { ++ups; }
  int downs = 0, ups = 0;
};

TEST(WorldPointer, MainCameraRayPressesTheColliderItDraws) {
  WorldPointer::raycast = nullptr;
  Engine engine;
  Screen::SetSize(1280, 720);
  GameObject* box = GameObject::Create("Button");
  box->AddComponent<BoxCollider>()->size = {2, 1, 2};
  auto* probe = box->AddComponent<Pressable>();
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 30, 0});
  cam->transform()->SetForward({0, -1, 0});
  auto* camera = cam->AddComponent<Camera>();
  engine.Step();

  auto tap = [&](glm::vec2 p) {
    InputFeed::TouchDown(0, p);
    engine.Step();
    InputFeed::TouchUp(0, p);
    engine.Step();
  };
  tap({640, 360});  // the centre of the screen looks straight at the box
  tap({10, 10});    // the corner misses it
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(probe->ups, 1);
  camera->cullingMask = ~1;  // the box's layer is not drawn: not pressable
  tap({640, 360});
  EXPECT_EQ(probe->downs, 1);
}

}  // namespace
}  // namespace tv
