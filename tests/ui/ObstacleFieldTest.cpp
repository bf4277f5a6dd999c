/*
 * Tests how the battlefield is filled and dressed: random obstacle rows, the terrain's turn, the
 * components that remove overlapping pieces, and the water's fade. A TerrainVisuals brings up a
 * root named ObstaclesGenerator, which is kept alive across scene loads. A generator rebuilds
 * through Init when the level has changed, so the fixture starts from a fixed level. Init's result
 * is looked at after some frames, while CreateNewObstacles places its children at once.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "ui/DestroyOnCollision.h"
#include "ui/DestroyOverlapping.h"
#include "ui/DestroyOverlappingFence.h"
#include "ui/DestroyOverlappingForward.h"
#include "ui/DestroyOverlappingForwardWExclusion.h"
#include "ui/ObstacleGeneratorRoot.h"
#include "ui/ObstaclesGenerator.h"
#include "ui/TerrainVisuals.h"
#include "ui/WaterFade.h"

namespace tv {
namespace {

class ObstacleFieldTest : public testing::Test {
 protected:
  ObstacleFieldTest() { GameModel::SetLevel(3); }
  ObstaclesGenerator* MakeGenerator(glm::vec3 at) {
    GameObject* go = GameObject::Create("Row");
    go->transform()->SetPosition(at);
    auto* g = go->AddComponent<ObstaclesGenerator>();
    g->_obstaclesPrefabs = {LoadPrefab("Game/Obstacles/Stump"), LoadPrefab("Game/Obstacles/Rock")};
    return g;
  }
  Engine engine_;
};

TEST_F(ObstacleFieldTest, RebuildsOncePerLevelChangeHoweverOftenAsked) {
  ObstaclesGenerator* g = MakeGenerator({0, 0, 0});
  g->Count = 3;
  g->Init();
  g->Init();
  engine_.Step();  // Start asks a third time
  engine_.RunSeconds(0.1);
  // 3 from Count plus the ten of the back row; a second build on top of the first would give 26.
  ASSERT_EQ(g->transform()->childCount(), 13);
  const std::uint64_t first = g->fieldHash();
  // The child's address tells a kept field from one rebuilt with the same layout, which the hash
  // alone could not.
  Transform* kept = g->transform()->GetChild(0);

  g->Init();  // same level: the field stays as it is
  engine_.RunSeconds(0.1);
  EXPECT_EQ(g->transform()->GetChild(0), kept);
  EXPECT_EQ(g->fieldHash(), first);

  GameModel::SetLevel(4);
  g->Init();
  g->Init();
  engine_.RunSeconds(0.1);
  EXPECT_EQ(g->transform()->childCount(), 13);
  EXPECT_NE(g->fieldHash(), first);
  EXPECT_EQ(g->_currentLevel, 4);
  EXPECT_TRUE(g->gameObject()->keepAlive());
}

TEST_F(ObstacleFieldTest, PlacesRowsFromTheDrawsInOrder) {
  // The generator stands at (10.5, 3, 10); obstacle 1 draws k = 1, r1 = 0.5, r2 = 0.25, then r3 = 1 (sink),
  // r4 = 0.5 (lift) and the turn draw, each only when its option is on. Obstacle 0 draws zeros before it.
  struct Case {
    const char* what;
    bool back, sink, lift, random90, force90;
    float turnDraw;
    glm::vec3 expected;
    float yaw;
  };
  // A sink draw of 1 gives the full 4 and a lift draw of 0.5 gives 0.05, so 3 - 4 + 0.05 = -0.95.
  // In the back row the same lift draw gives a tenth of that: 3 + 0.005 = 3.005. The random
  // quarter turn needs a draw above 0.5, so 0.9 turns while 0.4 and 0.5 do not. The forced turn
  // adds another 90 degrees, hence 180 or 90.
  const Case cases[] = {
      {"forward row", false, false, false, false, false, 0, {19.5f, 3, 25}, 0},
      {"sunk by 2 to 4, then lifted", false, true, true, false, false, 0, {19.5f, -0.95f, 25}, 0},
      {"random turn taken, then forced", false, false, false, true, true, 0.9f, {19.5f, 3, 25}, 180},
      {"random turn refused, forced", false, false, false, true, true, 0.4f, {19.5f, 3, 25}, 90},
      {"random turn refused", false, false, false, true, false, 0.5f, {19.5f, 3, 25}, 0},
      {"back row, smaller lift", true, false, true, false, false, 0, {-3.5f, 3.005f, 25}, 0},
  };
  for (const Case& c : cases) {
    ObstaclesGenerator* g = MakeGenerator({10.5f, 3, 10});
    // A back row brings ten obstacles of its own, so a Count of 0 leaves just those.
    g->Count = c.back ? 0 : 2;
    g->_backSpawn = c.back;
    g->_translateRandomY = c.sink;
    g->_translateSmallY = c.lift;
    g->_random90Degree = c.random90;
    g->_force90Degree = c.force90;
    {
      // The script feeds the random draws while it lives; the block ends it before the engine
      // steps again.
      ScriptedRandom draws;
      // The order of the pushes must match the order of the draws. An option that is off must draw
      // nothing, or the next obstacle would read the wrong values.
      auto obstacle = [&](int k, float r1, float r2, float sink, float lift, float turn) {
        draws.PushInt(k);
        draws.PushFloat(r1);
        draws.PushFloat(r2);
        if (c.sink) draws.PushFloat(sink);
        if (c.lift) draws.PushFloat(lift);
        if (c.random90) draws.PushFloat(turn);
      };
      obstacle(0, 0, 0, 0, 0, 0);
      obstacle(1, 0.5f, 0.25f, 1.f, 0.5f, c.turnDraw);
      g->CreateNewObstacles();  // a back row's last eight obstacles draw from the generator
      // Empty queues show that the scripted draws were all used; a skipped draw would leave one
      // behind.
      EXPECT_EQ(draws.intsLeft() + draws.floatsLeft(), 0) << c.what;
    }
    ASSERT_EQ(g->transform()->childCount(), c.back ? 10 : 2) << c.what;
    Transform* second = g->transform()->GetChild(1);
    EXPECT_NEAR(second->position().x, c.expected.x, 1e-4) << c.what;
    EXPECT_NEAR(second->position().y, c.expected.y, 1e-4) << c.what;
    EXPECT_NEAR(second->position().z, c.expected.z, 1e-4) << c.what;
    const glm::quat yaw = glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0));
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    EXPECT_NEAR(std::abs(glm::dot(second->rotation(), yaw)), 1.f, 1e-4) << c.what;
    Object::Destroy(g->gameObject());
    engine_.Step();
  }
}

TEST_F(ObstacleFieldTest, TurnsTheTerrainOnlyFromLevelFiveAndKeepsTheField) {
  for (int level : {4, 5}) {
    GameModel::SetLevel(level);
    GameObject* field = GameObject::Create("Field");
    // Tipped by -90 degrees about x, the field's local z points up, and the turn has to go round
    // that axis.
    field->transform()->SetLocalEulerAngles({-90, 0, 0});
    const glm::quat before = field->transform()->rotation();
    GameObject* rim = GameObject::Create("Rim");
    rim->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* look = field->AddComponent<TerrainVisuals>();
    look->_additionalTerrains = {rim};
    look->_groundMaterials = {nullptr, nullptr, std::make_shared<Material>("forest")};
    engine_.Step();
    const float turned = std::abs(glm::dot(field->transform()->rotation(), before));
    if (level < 5) {
      EXPECT_NEAR(turned, 1.f, 1e-5);
    } else {
      // The dot product of two unit quaternions is the cosine of half the angle between them: a
      // turn of 90 degrees would give cos 45, about 0.707.
      EXPECT_NEAR(turned, std::abs(std::cos(glm::radians(TerrainVisuals::_rotation / 2.f))), 1e-4);  // about the up axis
      EXPECT_EQ(TerrainVisuals::_rotation, std::floor(TerrainVisuals::_rotation));
      // The rim must get the field's own turn; a separate random one would set the two at an
      // angle.
      EXPECT_NEAR(std::abs(glm::dot(rim->transform()->rotation(), field->transform()->rotation())), 1.f, 1e-4);
      EXPECT_NEAR(field->transform()->up().y, 0.f, 1e-4);  // local z still points up
    }
    // The root outlives the field destroyed below, so the pass for level 5 begins with the one
    // left by level 4.
    GameObject* kept = GameObject::Find("ObstaclesGenerator");
    ASSERT_NE(kept, nullptr) << "level " << level;
    EXPECT_TRUE(kept->keepAlive());
    Object::Destroy(field);
    Object::Destroy(rim);
    engine_.Step();
  }
}

TEST_F(ObstacleFieldTest, KeptFieldHidesWithoutABattlefieldAndComesBack) {
  GameObject* field = GameObject::Create("Field");
  field->AddComponent<TerrainVisuals>();
  engine_.RunSeconds(0.2);
  GameObject* kept = GameObject::Find("ObstaclesGenerator");
  ASSERT_NE(kept, nullptr);
  const int obstacles = kept->GetComponentInChildren<ObstaclesGenerator>()->transform()->childCount();
  EXPECT_GT(obstacles, 50);

  SceneManager::LoadScene("Outro0");  // no battlefield there
  engine_.RunSeconds(0.1);
  // Find passes over inactive objects, so the hidden root has to be reached through FindKept.
  EXPECT_EQ(GameObject::Find("ObstaclesGenerator"), nullptr);
  ASSERT_EQ(ObstacleGeneratorRoot::FindKept(), kept);
  EXPECT_FALSE(kept->activeSelf());

  GameObject::Create("Field")->AddComponent<TerrainVisuals>();
  engine_.RunSeconds(0.2);
  EXPECT_EQ(GameObject::Find("ObstaclesGenerator"), kept);  // found, shown, not rebuilt at the same level
  EXPECT_EQ(kept->GetComponentInChildren<ObstaclesGenerator>()->transform()->childCount(), obstacles);
}

TEST_F(ObstacleFieldTest, RemoversTakeTheRightPieceOnce) {
  struct Case {
    const char* remover;
    const char* otherTag;
    glm::vec3 otherAt;
    bool selfGoes, otherGoes;
  };
  // The removers differ in who goes, which tags count and on which side. DestroyOnCollision
  // removes its own object, beside a wall only when that wall lies towards +x, while
  // DestroyOverlapping removes the other one. DestroyOverlappingForward acts towards +z: a piece
  // at 0.5 goes and one at -0.5 stays. At 1.2 two unit boxes do not touch at all.
  const Case cases[] = {
      {"DestroyOnCollision", "RoadItem", {0, 0, 0.5f}, true, false},
      {"DestroyOnCollision", "Wall", {0.5f, 0, 0}, true, false},
      {"DestroyOnCollision", "Wall", {-0.5f, 0, 0}, false, false},
      {"DestroyOverlapping", "RoadItem", {0, 0, 0.5f}, false, true},
      {"DestroyOverlapping", "Wall", {0.5f, 0, 0}, false, true},
      {"DestroyOverlapping", "Fence", {0.5f, 0, 0}, false, false},
      {"DestroyOverlappingFence", "Fence", {0, 0, 0.5f}, false, true},
      {"DestroyOverlappingFence", "RoadItem", {0, 0, 0.5f}, false, false},
      {"DestroyOverlappingForward", "RoadItem", {0, 0, 0.5f}, false, true},
      {"DestroyOverlappingForward", "RoadItem", {0, 0, -0.5f}, false, false},
      {"DestroyOverlappingForward", "RoadItem", {0, 0, 1.2f}, false, false},
      {"DestroyOverlappingForwardWExclusion", "RoadItem", {0, 0, 0.5f}, false, true},
      {"DestroyOverlappingForwardWExclusion", "Untagged", {0, 0, 0.5f}, false, false},
  };
  for (const Case& c : cases) {
    GameObject* self = GameObject::Create("Remover");
    self->AddComponent<BoxCollider>()->isTrigger = true;
    // The component is added by name, so the strings in the table must match the class names
    // exactly.
    self->AddComponent(c.remover);
    GameObject* other = GameObject::Create("Other");
    other->SetTag(c.otherTag);
    other->transform()->SetPosition(c.otherAt);
    other->AddComponent<BoxCollider>()->isTrigger = true;
    // A handle reads as null once its object is destroyed, where a plain pointer would dangle.
    Handle<GameObject> s = self, o = other;
    engine_.RunSeconds(0.2);  // the contact begins and lasts several steps
    EXPECT_EQ(s.get() == nullptr, c.selfGoes) << c.remover << " / " << c.otherTag;
    EXPECT_EQ(o.get() == nullptr, c.otherGoes) << c.remover << " / " << c.otherTag;
    // Survivors are cleared away, or they would overlap the next pair at the origin.
    if (s.get()) Object::Destroy(s.get());
    if (o.get()) Object::Destroy(o.get());
    engine_.Step();
  }
}

TEST_F(ObstacleFieldTest, WaterFadeReversesAtTheEndsFromExactlyZeroOrOne) {
  auto water = std::make_shared<Material>("water");
  auto* fade = GameObject::Create("Water")->AddComponent<WaterFade>();
  fade->_material = water;
  fade->_speed = 2.f;
  engine_.Step();
  float highest = 0.f;
  bool fell = false;
  // At 2 per second a frame of 1/60 s changes alpha by 1/30, so the climb takes about 30 frames.
  // The bound of 60 ends the loop even if the fade never turns.
  for (int i = 0; i < 60 && !fell; ++i) {
    engine_.Step();
    highest = std::max(highest, water->color.a);
    fell = !fade->rising();
  }
  ASSERT_TRUE(fell);
  EXPECT_FLOAT_EQ(water->color.a, 1.f);
  // Alpha may pass 1 by up to one step of 1/30 before it is put back to exactly 1, so the highest
  // value seen is allowed that much.
  EXPECT_LE(highest, 1.f + 2.f / 60.f + 1e-5f);
  for (int i = 0; i < 60 && !fade->rising(); ++i) engine_.Step();
  EXPECT_TRUE(fade->rising());
  EXPECT_FLOAT_EQ(water->color.a, 0.f);
  // The fade works on alpha and leaves red at 1.
  EXPECT_EQ(water->color.r, 1.f);
}

}  // namespace
}  // namespace tv
