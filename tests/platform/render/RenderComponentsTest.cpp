// The render components in a live engine: cameras, materials, renderers, particles, trails, the collector.
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TrailRenderer.h"

namespace tv {
namespace {

// Runs render components inside a real engine and checks either their own state or the RenderFrame
// that the collector builds from them. The fixture owns the engine, and its helpers create game
// objects in it, so a test sets components up, steps the engine where time matters, and then calls
// Collect to see what would be drawn. A collected frame is a snapshot: after changing a component
// or material the test has to collect again. The last test goes further and renders the scene to a
// picture, which needs an offscreen context.
class RenderComponents : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each gets its own engine. A test that constructs
  // engines itself must therefore stay off this fixture.
  Engine engine;

  Camera* MakeCamera(const char* tag = "MainCamera", glm::vec3 position = {0, 0, 0}) {
    GameObject* go = GameObject::Create("Camera");
    go->SetTag(tag);
    go->transform()->SetPosition(position);
    return go->AddComponent<Camera>();
  }
  MeshRenderer* MakeSolid(PrimitiveKind kind, glm::vec3 position) {
    GameObject* go = GameObject::Create("Solid");
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<MeshRenderer>();
    r->primitive = kind;
    return r;
  }
  // Collects at the present Screen size into an empty frame, so nothing carries over from an
  // earlier call.
  RenderFrame Collect() {
    RenderFrame f;
    RenderSystem::Get()->Collect(f, Screen::width(), Screen::height());
    return f;
  }
};

TEST_F(RenderComponents, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Made first on purpose: the tag has to decide, not creation order alone.
  MakeCamera("Untagged");
  Camera* first = MakeCamera();
  Camera* second = MakeCamera();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Three cameras exist, but one is disabled and one sits on an inactive object, so just the
  // untagged one is counted.
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(RenderComponents, ScreenPointsAndRaysAgreeForPerspectiveAndOrthographicCameras) {
  Screen::SetSize(1280, 720);
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera("MainCamera", {1, 2, 3});
    cam->orthographic = ortho;
    // The point lies straight ahead of the camera at (1, 2, 3), so it lands on the middle of 1280
    // x 720. The z result is the depth in world units: 13 - 3 = 10.
    const glm::vec3 centre = cam->WorldToScreenPoint({1, 2, 13});
    EXPECT_NEAR(centre.x, 640, 0.01f);
    EXPECT_NEAR(centre.y, 360, 0.01f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_GT(cam->WorldToScreenPoint({2, 2, 13}).x, 640) << "+X is to the right";
    EXPECT_GT(cam->WorldToScreenPoint({1, 3, 13}).y, 360) << "screen y grows upwards";

    const glm::vec3 world(3.0f, 1.0f, 20.0f);
    const glm::vec3 screen = cam->WorldToScreenPoint(world);
    const Ray ray = cam->ScreenPointToRay(screen);
    // With a unit direction, the dot product is the distance along the ray to the spot nearest the
    // world point. If the ray passes through the point, that spot is the point itself.
    const glm::vec3 closest = ray.GetPoint(glm::dot(world - ray.origin, ray.direction));
    EXPECT_LT(glm::distance(closest, world), 1e-3f) << (ortho ? "orthographic" : "perspective");
    // The z of the screen point carries the depth, here 20 - 3 = 17, so the same vector can be
    // turned back into the world position.
    EXPECT_LT(glm::distance(cam->ScreenToWorldPoint(screen), world), 1e-2f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The camera has to go before the next pass makes another one with the same tag.
    Object::Destroy(cam->gameObject());
    engine.Step();
  }
}

TEST_F(RenderComponents, MaterialsAreSharedByReferenceUntilARendererTakesItsOwn) {
  auto shared = std::make_shared<Material>("Team");
  MeshRenderer* a = MakeSolid(PrimitiveKind::Box, {0, 0, 0});
  MeshRenderer* b = MakeSolid(PrimitiveKind::Box, {1, 0, 0});
  a->sharedMaterial = b->sharedMaterial = shared;
  shared->color = {1, 0, 0, 1};
  RenderFrame f = Collect();
  ASSERT_EQ(f.Solids(PrimitiveKind::Box).size(), 2u);
  EXPECT_EQ(f.Solids(PrimitiveKind::Box)[1].color, glm::vec4(1, 0, 0, 1));

  // Calling material() gives b its own material, so the green set on the shared one next reaches a
  // alone and b stays blue.
  b->material()->color = {0, 0, 1, 1};
  shared->color = {0, 1, 0, 1};
  f = Collect();
  EXPECT_EQ(f.Solids(PrimitiveKind::Box)[0].color, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(f.Solids(PrimitiveKind::Box)[1].color, glm::vec4(0, 0, 1, 1));

  shared->SetColor("_TintColor", glm::vec4(0));  // the battlefield's transparent-black reset
  EXPECT_EQ(shared->GetColor("_TintColor"), glm::vec4(0));
  // A colour name that was never set reads as white.
  EXPECT_EQ(shared->GetColor("_Missing"), glm::vec4(1));
  EXPECT_EQ(Collect().Solids(PrimitiveKind::Box).size(), 1u) << "a fully transparent solid is skipped";
}

TEST_F(RenderComponents, CollectorTakesOnlyEnabledRenderersOnActiveObjects) {
  MakeCamera();
  MeshRenderer* box = MakeSolid(PrimitiveKind::Box, {0, 0, 5});
  MeshRenderer* figure = MakeSolid(PrimitiveKind::StickFigure, {1, 0, 5});
  MeshRenderer* hidden = MakeSolid(PrimitiveKind::Sphere, {2, 0, 5});
  hidden->SetEnabled(false);
  MeshRenderer* inactive = MakeSolid(PrimitiveKind::Capsule, {3, 0, 5});
  inactive->gameObject()->SetActive(false);
  // Size scales the model matrix, so the first column becomes (2, 0, 0) while the last column
  // still holds the position.
  box->size = {2, 1, 1};
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  // The collector multiplies intensity into the colour: the light's default white times 0.5 gives
  // 0.5 in each channel.
  sun->intensity = 0.5f;
  RenderSettings::fog = true;

  const RenderFrame f = Collect();
  ASSERT_EQ(f.cameras.size(), 1u);
  ASSERT_EQ(f.Solids(PrimitiveKind::Box).size(), 1u);
  EXPECT_EQ(f.Solids(PrimitiveKind::Box)[0].model[0].x, 2.0f);
  EXPECT_EQ(f.Solids(PrimitiveKind::Box)[0].model[3], glm::vec4(0, 0, 5, 1));
  EXPECT_EQ(f.figures.size(), 1u);
  EXPECT_EQ(f.figures[0].pose, PoseKind::Idle) << "no animator: the figure stands";
  EXPECT_TRUE(f.Solids(PrimitiveKind::Sphere).empty());
  EXPECT_TRUE(f.Solids(PrimitiveKind::Capsule).empty());
  ASSERT_EQ(f.lights.size(), 1u);
  EXPECT_EQ(f.lights[0].color, glm::vec3(0.5f));
  EXPECT_TRUE(f.fog.enabled);
}

// Not on the fixture: only one engine may exist at a time.
TEST(RenderSettingsReset, ANewEngineStartsFromDefaultRenderSettings) {
  {
    // The inner scope ends this engine before the next is built. The settings are static and would
    // outlive it, so the new engine has to reset them.
    Engine first;
    RenderSettings::fog = true;
    RenderSettings::ambientLight = glm::vec4(0.9f);
  }
  Engine fresh;
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_NE(RenderSettings::ambientLight, glm::vec4(0.9f));
}

TEST_F(RenderComponents, ParticleSystemsPlayStopAndFollowTheirEmission) {
  GameObject* root = GameObject::Create("Effect");
  auto* ps = root->AddComponent<ParticleSystem>();
  GameObject* child = GameObject::Create("Sparks", root->transform());
  auto* sparks = child->AddComponent<ParticleSystem>();
  // Keeps the child from starting by itself, so that its playing later can be put down to the
  // parent's Play.
  sparks->playOnAwake = false;
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());

  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(sparks->isPlaying()) << "Play reaches the children";
  engine.RunFrames(30);
  EXPECT_GT(ps->particleCount(), 0);

  // Turning emission off is not the same as stopping: no new particles appear and isEmitting turns
  // false, yet the system still counts as playing.
  ps->emission.enabled = false;
  const int before = ps->particleCount();
  engine.RunFrames(5);
  EXPECT_LE(ps->particleCount(), before);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());

  ps->Stop(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(sparks->isPlaying()) << "without children only itself stops";
  EXPECT_FALSE(ps->isStopped()) << "live particles fade out";
  // The first flag includes the children and the second removes live particles at once, so
  // isStopped is true without waiting for them to fade.
  ps->Stop(true, true);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(sparks->isPlaying());
}

TEST_F(RenderComponents, ANonLoopingSystemEndsAfterItsDuration) {
  auto* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.5f;
  ps->startLifetime = 0.25f;
  ps->emission.burstCount = 7;
  engine.RunFrames(2);
  EXPECT_GE(ps->particleCount(), 7);
  // The last particle can be born at 0.5 s and lives 0.25 s, so all are gone by 0.75 s, well
  // within this run.
  engine.RunSeconds(1.0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(RenderComponents, TrailsDropPointsOnceTheyHaveFaded) {
  GameObject* mover = GameObject::Create("Arrow");
  auto* trail = mover->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  // Sixty steps are one second, twice the trail's time, so old points must already be dropping.
  // Half a second holds about 30 points, and the limit of 32 leaves a little slack.
  for (int i = 0; i < 60; ++i) {
    mover->transform()->SetPosition({i * 0.5f, 0, 0});
    engine.Step();
  }
  EXPECT_GT(trail->positionCount(), 5);
  EXPECT_LE(trail->positionCount(), 32) << "half a second of points at 60 frames per second";
  trail->emitting = false;
  // Longer than the trail's 0.5 s, so even the newest point expires. An empty trail then adds no
  // line to the frame.
  engine.RunSeconds(0.6);
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_TRUE(Collect().lines.empty());
}

TEST_F(RenderComponents, LineRenderersBlendWidthAndColourFromStartToEnd) {
  auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(2, {4, 0, 0});
  line->SetPosition(7, {9, 9, 9});  // out of range: ignored
  line->startWidth = 1;
  line->endWidth = 0;
  const RenderFrame f = Collect();
  ASSERT_EQ(f.lines.size(), 1u);
  EXPECT_EQ(f.lines[0].points.size(), 3u);
  // Point 1 is halfway between the first and last of three, so a width going from 1 to 0 is 0.5
  // there.
  EXPECT_FLOAT_EQ(f.lines[0].widths[1], 0.5f);
  EXPECT_EQ(f.lines[0].points[2], glm::vec3(4, 0, 0));
}

TEST_F(RenderComponents, ScreenshotShowsTheSceneThroughTheMainCamera) {
  TV_REQUIRE_OFFSCREEN();
  Camera* cam = MakeCamera("MainCamera", {0, 0, -5});
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0, 0, 0, 1};
  MeshRenderer* box = MakeSolid(PrimitiveKind::Box, {0, 0, 0});
  box->sharedMaterial = std::make_shared<Material>();
  box->sharedMaterial->color = {1, 0, 0, 1};
  // Unlit, so the box shows its plain red although the scene has no light.
  box->sharedMaterial->lit = false;
  const std::string path = (std::filesystem::temp_directory_path() / "tv_render_screenshot.png").string();
  ASSERT_TRUE(SaveScreenshot(path, 64, 48));
  const Bitmap shot = Bitmap::Load(path);
  std::filesystem::remove(path);
  ASSERT_EQ(shot.width(), 64);
  EXPECT_TRUE(rendertest::PixelNear(shot, 32, 24, {1, 0, 0, 1}));
  EXPECT_TRUE(rendertest::PixelNear(shot, 2, 2, {0, 0, 0, 1}));
}

}  // namespace
}  // namespace tv
