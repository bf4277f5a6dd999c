/*
 * Checks that the factory turns a template path into a new object at a given pose, with or without
 * a rotation. The template is a small file written by the fixture, and LogCapture shows which form
 * logs and what a missing template reports.
 */
#include "model/GameFactory.h"

#include <gtest/gtest.h>

#include "../support/TempAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace tv {
namespace {

class GameFactoryTest : public testing::Test {
 protected:
  // The child Part shows that a clone brings its whole hierarchy along.
  GameFactoryTest() { assets_.Write("resources/Game/Thing.json", R"({"name": "Thing", "children": [{"name": "Part"}]})"); }
  test::TempAssets assets_;
  Engine engine_{{.assets = assets_.root()}};
  LogCapture log_;
};

// Two calls give two separate objects. Without a rotation the clone is unrotated, so the w of its
// quaternion is 1 or -1.
TEST_F(GameFactoryTest, ClonesATopLevelObjectAtThePose) {
  const glm::quat turn = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  GameObject* a = GameFactory::CreateGameObject("Game/Thing", {1, 2, 3}, turn);
  GameObject* b = GameFactory::CreateGameObject("Game/Thing", {4, 0, 0});
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_NE(a->transform()->Find("Part"), nullptr);
  EXPECT_NEAR(glm::distance(a->transform()->position(), glm::vec3(1, 2, 3)), 0.f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(a->transform()->rotation(), turn)), 1.f, 1e-5f);
  EXPECT_NEAR(glm::distance(b->transform()->position(), glm::vec3(4, 0, 0)), 0.f, 1e-5f);
  EXPECT_NEAR(std::abs(b->transform()->rotation().w), 1.f, 1e-6f);
}

TEST_F(GameFactoryTest, OnlyTheFormWithoutRotationLogsThePath) {
  // glm takes w first, so this is the identity rotation.
  GameFactory::CreateGameObject("Game/Thing", {}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(log_.Count("path = "), 0);
  GameFactory::CreateGameObject("Game/Thing", {});
  GameFactory::CreateGameObject("Game/Thing", {});
  EXPECT_EQ(log_.Count("path = Game/Thing"), 2);
}

// Both forms return null, and the second failure warns again, so callers must check the result.
TEST_F(GameFactoryTest, MissingTemplateGivesNullAndALogLineEveryTime) {
  EXPECT_EQ(GameFactory::CreateGameObject("Game/Nothing", {}, glm::quat(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(GameFactory::CreateGameObject("Game/Nothing", {}), nullptr);
  EXPECT_EQ(log_.Count(LogLevel::Warning, "no template at 'Game/Nothing'"), 2);
}

}  // namespace
}  // namespace tv
