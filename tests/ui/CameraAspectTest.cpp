/*
 * Checks where the camera ends up, first for a bare CameraAspect at several screen sizes and then
 * for the complete rig of the Game scene. The first test builds its own parent and camera for each
 * size; the second loads the shipped scene and follows the references between camera, drag, zoom
 * and controller.
 */
#include "ui/CameraAspect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <glm/geometric.hpp>

#include "model/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "ui/Inertia.h"
#include "ui/MoveCamera.h"
#include "ui/PinchZoom.h"

namespace tv {
namespace {

// The limit is a ratio of 1.5, and exactly 1.5 counts as narrow: 1200x800 takes the far position,
// while 1601x1067, about 1.5005, takes the default one.
TEST(CameraAspect, WideScreensTakeTheDefaultPositionAndThreeToTwoOrNarrowerTheFarOne) {
  struct Case {
    int w, h;
    bool far;
  };
  const glm::vec3 defaultPos{-112.2f, -2.2f, -42.4f}, farPos{-111.9f, 2.07f, -46.85f};
  for (const Case c : {Case{1280, 720, false}, Case{1601, 1067, false}, Case{1200, 800, true}, Case{1024, 768, true},
                       Case{720, 1280, true}}) {
    Engine engine;
    Screen::SetSize(c.w, c.h);
    GameObject* rig = GameObject::Create("Rig");
    // The parent stands away from the origin, so a position written in world space instead of
    // local space would fail the comparison.
    rig->transform()->SetPosition({10, 0, 0});
    Transform* cam = GameObject::Create("Camera", rig->transform())->transform();
    cam->gameObject()->AddComponent<CameraAspect>();
    engine.Step();
    const glm::vec3 want = c.far ? farPos : defaultPos;
    EXPECT_EQ(cam->localPosition(), want) << c.w << "x" << c.h;
    EXPECT_EQ(CameraAspect::CameraStartPos, want) << c.w << "x" << c.h;
  }
  Screen::Reset();  // the screen outlives engines
}

// The battle scene's rig: the camera comes up behind the player's lines with its drag, zoom and the controller's
// references wired.
TEST(CameraAspect, BattleSceneRigPlacesTheMainCameraBehindThePlayersLines) {
  const char* root = std::getenv("TORVALINE_ASSETS");
  Engine engine({.assets = root ? std::filesystem::path(root) : std::filesystem::path("assets")});
  // The capture starts before the scene loads, so errors logged while loading count in the last
  // check too.
  LogCapture log;
  Screen::Reset();
  ASSERT_TRUE(engine.LoadSceneNow("Game"));
  engine.Step();
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(glm::distance(camera->transform()->position(), glm::vec3(0, 31, -38)), 0.f, 1e-3f);  // 28 above the ground at 3
  // The instance checks are ASSERTs because the lines after them dereference the pointers.
  ASSERT_TRUE(Inertia::Instance);
  EXPECT_EQ(Inertia::Instance->transform(), camera->transform());
  EXPECT_TRUE(Inertia::Instance->refObject);
  ASSERT_TRUE(PinchZoom::Instance);
  EXPECT_EQ(PinchZoom::Instance->_camera.get(), camera);
  ASSERT_TRUE(GameController::Instance);
  EXPECT_EQ(GameController::Instance->_inertia.get(), Inertia::Instance.get());
  ASSERT_TRUE(GameController::Instance->_moveCamera);
  // The drag moves the camera's parent, not the camera itself.
  EXPECT_EQ(GameController::Instance->_moveCamera->_root.get(), camera->transform()->parent());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace tv
