/*
 * Runs small visual helper components in a headless engine and checks what they leave on sprites,
 * transforms, materials and object lifetimes. Tests that need frames create their Engine first,
 * then the objects, set the components' fields before the first Step and let whole frames pass.
 * Time limits and frame lengths are picked so that each expected change falls on a known frame,
 * and scripted draws replace chance where an exact result is checked.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/scenery/AnimatedSprite.h"
#include "ui/scenery/BuildingPath.h"
#include "ui/scenery/DeactivateAfterTime.h"
#include "ui/scenery/DestroyAfterTime.h"
#include "ui/scenery/LateRotate.h"
#include "ui/scenery/RotateHat.h"
#include "ui/scenery/RotateTransformLocal.h"
#include "ui/scenery/SetRandomMaterial.h"
#include "ui/scenery/SetRandomScale.h"
#include "ui/scenery/SortingOrderScript.h"
#include "ui/scenery/destroyMe.h"

namespace tv {
namespace {

constexpr float kDt = 1.f / 60.f;  // the headless frame

// Picture 0 is not shown again when looping wraps: 3 stays for a second tick and 1 follows. With
// ping-pong, 3 stays for three ticks and 0 for two before the direction turns.
TEST(SceneryComponents, FlipBookLoopsAndPingPongsAsThePicturesSay) {
  struct Case {
    bool pingPong;
    std::vector<int> shown;  // the picture after each of the first ticks
  };
  const Case cases[] = {
      {false, {1, 2, 3, 3, 1, 2, 3, 3, 1}},
      {true, {1, 2, 3, 3, 3, 2, 1, 0, 0, 1, 2}},
  };
  for (const Case& c : cases) {
    Engine engine;
    GameObject* go = GameObject::Create("Flip");
    auto* r = go->AddComponent<SpriteRenderer>();
    auto* flip = go->AddComponent<AnimatedSprite>();
    flip->_spriteRenderer = r;
    flip->_pingPong = c.pingPong;
    std::vector<SpritePtr> pics = {SpriteLibrary::Load("Circle"), SpriteLibrary::Load("Star"), SpriteLibrary::Load("Heart"),
                                   SpriteLibrary::Load("Square")};
    flip->_sprites = pics;
    // Half a frame of slack keeps float rounding from moving a tick to a neighbouring frame.
    flip->_timePerFrame = 2.5f * kDt;  // a tick every third frame
    r->sprite = pics[0];
    std::vector<int> shown;
    for (int f = 0; f < 3 * static_cast<int>(c.shown.size()); ++f) {
      engine.Step();
      // Samples once per tick, after its third frame. A sprite that is not in pics would give
      // index 4, which matches no expected entry.
      if (f % 3 == 2) shown.push_back(static_cast<int>(std::find(pics.begin(), pics.end(), r->sprite) - pics.begin()));
    }
    EXPECT_EQ(shown, c.shown) << "ping-pong " << c.pingPong;
  }
}

TEST(SceneryComponents, TimersEndOnTheirBoundaries) {
  EngineConfig quarter;
  quarter.frameDelta = 0.25;  // exact in binary: four frames make exactly one second
  quarter.maxFrameDelta = 0.25;
  Engine engine(quarter);
  auto* strict = GameObject::Create("Strict")->AddComponent<DestroyAfterTime>();
  strict->TimerMax = 1.f;
  auto* reaching = GameObject::Create("Reaching")->AddComponent<destroyMe>();
  reaching->deathtimer = 1.f;
  // Handles are taken while both objects live, because they read null after destruction, whereas
  // the raw component pointers would dangle.
  Handle<GameObject> a = strict->gameObject(), b = reaching->gameObject();
  // Both timers now stand at exactly 1.0, where a strict comparison and a reaching one differ; the
  // fifth frame brings 1.25.
  for (int f = 0; f < 4; ++f) engine.Step();
  EXPECT_NE(a.get(), nullptr) << "DestroyAfterTime waits until strictly after its time";
  EXPECT_EQ(b.get(), nullptr) << "destroyMe goes on reaching its time";
  engine.Step();
  EXPECT_EQ(a.get(), nullptr);

  GameObject* flash = GameObject::Create("Flash");
  flash->AddComponent<DeactivateAfterTime>()->_deactivateTime = 0.1f;
  flash->GetComponent<DeactivateAfterTime>()->_deactivateTime = 0.6f;
  // Two frames make 0.5 s, below 0.6, and the third makes 0.75 s.
  engine.Step();
  engine.Step();
  EXPECT_TRUE(flash->activeSelf());
  engine.Step();
  EXPECT_FALSE(flash->activeSelf());
  // The count has to restart on activation: with the old 0.75 s kept, the object would vanish on
  // the very next frame.
  flash->SetActive(true);  // shown again by a shot: hidden again after the same time
  engine.Step();
  engine.Step();
  EXPECT_TRUE(flash->activeSelf());
  engine.Step();
  EXPECT_FALSE(flash->activeSelf());
}

TEST(SceneryComponents, BuildingPathShowsOneToAllParts) {
  for (int parts : {1, 4}) {
    for (int k = 0; k < parts; ++k) {
      Engine engine;
      auto* path = GameObject::Create("Path")->AddComponent<BuildingPath>();
      std::vector<GameObject*> made;
      for (int i = 0; i < parts; ++i) made.push_back(GameObject::Create("Part"));
      for (GameObject* p : made) path->_pathParts.push_back(p);
      // The script must be in place before the Step in which the path draws. Draw k shows k + 1
      // parts, so 0 still shows one and 3 shows all four.
      ScriptedRandom draw({k});
      engine.Step();
      int shown = 0;
      for (GameObject* p : made) shown += p->activeSelf();
      EXPECT_EQ(shown, k + 1) << parts << " parts, k " << k;
      EXPECT_TRUE(made[0]->activeSelf());
    }
  }
}

TEST(SceneryComponents, SortingOrderCutsXTowardsZero) {
  struct Case {
    float x;
    int order;
  };
  // Cutting gives 10 + 0 for -0.5 and 10 - 2 for -2.9, where rounding down would give 9 and 7.
  // 1e30 does not fit an int, so the offset stops at 1000000000.
  for (const Case& c : {Case{-0.5f, 10}, Case{2.9f, 12}, Case{-2.9f, 8}, Case{1e30f, 1000000010}})
    EXPECT_EQ(SortingOrderScript::OrderAt(10, c.x), c.order) << c.x;
}

TEST(SceneryComponents, RandomLooksKeepToTheirRanges) {
  Engine engine;
  auto* scale = GameObject::Create("Scaled")->AddComponent<SetRandomScale>();
  GameObject* hat = GameObject::Create("Hat");
  hat->AddComponent<RotateHat>();
  {
    ScriptedRandom draws({9, -10, 0});
    engine.Step();
  }
  EXPECT_EQ(scale->transform()->localScale(), glm::vec3(1.f)) << "the defaults always give 1";
  const glm::vec3 e = hat->transform()->localEulerAngles();
  EXPECT_NEAR(e.x, 9.f, 1e-3);
  // The angle may be stored as -10 or as 350; adding 360 before the remainder turns both into 350.
  EXPECT_NEAR(std::fmod(e.y + 360.f, 360.f), 350.f, 1e-3);

  // A missing renderer is skipped; a missing material skips every renderer.
  auto* look = GameObject::Create("Look")->AddComponent<SetRandomMaterial>();
  auto* r = look->gameObject()->AddComponent<MeshRenderer>();
  auto green = std::make_shared<Material>("green");
  // The empty handle comes first, so the loop has to get past it to reach r.
  look->_meshRenderers = {Handle<Renderer>(), r};
  look->_materialsToSet = {green, nullptr};
  // Otherwise a random pick at start could set the material before the checks do.
  look->_setRandomOnStart = false;
  engine.Step();
  look->SetMaterial(0);
  EXPECT_EQ(r->sharedMaterial, green);
  look->SetMaterial(1);
  EXPECT_EQ(r->sharedMaterial, green);
  // 7 lies beyond the two materials: Index still records the request, while the renderer keeps
  // green.
  look->SetMaterial(7);
  EXPECT_EQ(look->Index, 7);
  EXPECT_EQ(r->sharedMaterial, green);
}

TEST(SceneryComponents, LateRotateTurnsPerFrameAndRotateTransformLocalPerSecond) {
  for (double fps : {30.0, 60.0}) {
    EngineConfig config;
    config.frameDelta = 1.0 / fps;
    Engine engine(config);
    auto* perFrame = GameObject::Create("PerFrame")->AddComponent<LateRotate>();
    perFrame->_rotation = {0, 1, 0};
    auto* perSecond = GameObject::Create("PerSecond")->AddComponent<RotateTransformLocal>();
    perSecond->_rotation = {0, 30, 0};
    engine.Step();
    engine.RunSeconds(1.0);
    // The single Step adds one more frame to the second, so a degree per frame gives about 31 at
    // 30 fps and 61 at 60. The per-second turn stays near 30 at both rates, since one extra frame
    // adds at most 1 degree.
    EXPECT_NEAR(perFrame->transform()->localEulerAngles().y, static_cast<float>(fps) + 1.f, 1.5f) << fps;
    EXPECT_NEAR(perSecond->transform()->localEulerAngles().y, 30.f, 1.5f) << fps;
  }
}

}  // namespace
}  // namespace tv
