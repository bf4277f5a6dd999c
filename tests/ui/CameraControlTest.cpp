/*
 * Checks that CameraControl moves its object along the object's own axes and stops with the game
 * clock.
 */
#include "ui/CameraControl.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {
namespace {

TEST(CameraControl, DriftsAlongItsOwnAxesOnTheGameClock) {
  Engine engine({.frameDelta = 0.25, .maxFrameDelta = 0.25});
  GameObject* go = GameObject::Create("Clouds");
  go->transform()->SetEulerAngles({0, 90, 0});  // own +z is world +x
  auto* drift = go->AddComponent<CameraControl>();
  drift->cameraMoveSpeed_y = 1.f;
  drift->cameraMoveSpeed_z = 2.f;
  // One second at speeds 1 and 2 gives 1 up and 2 along own z, hence (2, 1, 0).
  engine.RunSeconds(1.0);
  EXPECT_NEAR(glm::distance(go->transform()->position(), glm::vec3(2, 1, 0)), 0.f, 1e-4f);
  // At scale 0 the engine still steps, so an unchanged position shows that the drift uses scaled
  // time.
  Time::SetTimeScale(0.f);
  engine.RunSeconds(1.0);
  Time::SetTimeScale(1.f);
  EXPECT_NEAR(glm::distance(go->transform()->position(), glm::vec3(2, 1, 0)), 0.f, 1e-4f);
}

}  // namespace
}  // namespace tv
