/*
 * Renders small hand-built frames offscreen and reads back single pixels or draw statistics,
 * without an engine or game objects. Most tests start from FrameLookingAt, add instances to the
 * frame's lists, render at 64 x 48 and check the centre pixel, where the camera's target lands.
 * The frame's ambient of 1 gives solids their full colour unless a test changes it. The renderer
 * is shared by the whole test program, so each test passes in a complete frame, and each skips
 * when no OpenGL context can be made.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/Mesh.h"
#include "platform/render/SampleFrames.h"
#include "platform/render/SpriteShapes.h"

namespace tv {
namespace {

using rendertest::FrameLookingAt;
using rendertest::Offscreen;
using rendertest::PixelNear;
using rendertest::Solid;

// Kept small because a few pixels are enough; the checks derive their positions from these sizes.
constexpr int kW = 64, kH = 48;
const glm::vec4 kRed(1, 0, 0, 1), kBlue(0, 0, 1, 1), kBlack(0, 0, 0, 1), kGrey(0.5f, 0.5f, 0.5f, 1);

TEST(FrameRenderer, ClearsEachCameraViewportInItsColourInDepthOrder) {
  TV_REQUIRE_OFFSCREEN();
  RenderFrame f = FrameLookingAt({0, 0, -5}, {0, 0, 0}, kW, kH, kRed);
  CameraView right = f.cameras[0];
  // Viewports are fractions of the image: x 0.5 and width 0.5 of 64 pixels cover columns 32 to 63,
  // so column 59 must be blue and column 5 red.
  right.viewport = {0.5f, 0, 0.5f, 1};
  right.clearColor = kBlue;
  right.depth = 1;
  f.cameras.insert(f.cameras.begin(), right);  // listed first, drawn second
  const Bitmap image = Offscreen()->RenderToImage(f, kW, kH);
  EXPECT_TRUE(PixelNear(image, 5, 20, kRed));
  EXPECT_TRUE(PixelNear(image, kW - 5, 20, kBlue));
}

TEST(FrameRenderer, DrawsASolidWhereTheCameraLooksAndItsLightShadesIt) {
  TV_REQUIRE_OFFSCREEN();
  RenderFrame f = FrameLookingAt({0, 0, -5}, {0, 0, 0}, kW, kH);
  f.Solids(PrimitiveKind::Box).push_back(Solid({0, 0, 0}, glm::vec3(1), kRed));
  Bitmap image = Offscreen()->RenderToImage(f, kW, kH);
  EXPECT_TRUE(PixelNear(image, kW / 2, kH / 2, kRed));
  EXPECT_TRUE(PixelNear(image, 2, 2, kBlack));

  // No ambient; a light shining along the camera's view lights the face towards the camera fully.
  f.ambient = glm::vec3(0);
  FrameLight light;
  // The direction is the way the light travels, not the way to its source. The camera looks along
  // +Z, so the face it sees points to -Z and is struck head on.
  light.direction = {0, 0, 1};
  light.color = glm::vec3(1);
  f.lights.push_back(light);
  image = Offscreen()->RenderToImage(f, kW, kH);
  EXPECT_TRUE(PixelNear(image, kW / 2, kH / 2, kRed));
  f.lights[0].direction = {0, 0, -1};  // from behind: the visible face is dark
  image = Offscreen()->RenderToImage(f, kW, kH);
  EXPECT_TRUE(PixelNear(image, kW / 2, kH / 2, kBlack));
}

TEST(FrameRenderer, MirroredSolidStillShowsItsOutside) {
  TV_REQUIRE_OFFSCREEN();
  RenderFrame f = FrameLookingAt({0, 0, -5}, {0, 0, 0}, kW, kH);
  // A negative scale on one axis reverses the winding of the triangles, so culling and shading
  // have to allow for it.
  f.Solids(PrimitiveKind::Box).push_back(Solid({0, 0, 0}, glm::vec3(-1, 1, 1), kRed));
  EXPECT_TRUE(PixelNear(Offscreen()->RenderToImage(f, kW, kH), kW / 2, kH / 2, kRed));
}

TEST(FrameRenderer, FogHidesFarSolidsInTheFogColour) {
  TV_REQUIRE_OFFSCREEN();
  struct Case {
    FogMode mode;
    float density, start, end;
  } cases[] = {{FogMode::Linear, 0, 1, 50}, {FogMode::Exponential, 0.5f, 0, 0}, {FogMode::ExponentialSquared, 0.3f, 0, 0}};
  for (const Case& c : cases) {
    RenderFrame f = FrameLookingAt({0, 0, -100}, {0, 0, 0}, kW, kH);
    f.Solids(PrimitiveKind::Box).push_back(Solid({0, 0, 0}, glm::vec3(60), kRed));
    // The box is centred 100 units away, past the linear end of 50. For the exponential modes the
    // share left of its own colour, such as exp(-0.5 * 100), is practically zero, so all three
    // give pure fog grey.
    f.fog = FogSettings{true, c.mode, glm::vec3(0.5f), c.density, c.start, c.end};
    EXPECT_TRUE(PixelNear(Offscreen()->RenderToImage(f, kW, kH), kW / 2, kH / 2, kGrey))
        << "fog mode " << static_cast<int>(c.mode);
  }
}

TEST(FrameRenderer, CameraCullingMaskSkipsOtherLayers) {
  TV_REQUIRE_OFFSCREEN();
  RenderFrame f = FrameLookingAt({0, 0, -5}, {0, 0, 0}, kW, kH);
  MeshInstance box = Solid({0, 0, 0}, glm::vec3(1), kRed);
  box.layer = 5;
  f.Solids(PrimitiveKind::Box).push_back(box);
  // The layer is a bit number: this mask has all bits set except bit 5, the box's layer.
  f.cameras[0].cullingMask = ~(1u << 5);
  EXPECT_TRUE(PixelNear(Offscreen()->RenderToImage(f, kW, kH), kW / 2, kH / 2, kBlack));
}

TEST(FrameRenderer, TranslucentSolidBlendsWithWhatIsBehind) {
  TV_REQUIRE_OFFSCREEN();
  RenderFrame f = FrameLookingAt({0, 0, -5}, {0, 0, 0}, kW, kH, kBlue);
  // Half red over blue gives (0.5, 0, 0.5). Were the box's far side blended in too, the result
  // would be (0.75, 0, 0.25).
  f.Solids(PrimitiveKind::Box).push_back(Solid({0, 0, 0}, glm::vec3(1), {1, 0, 0, 0.5f}));
  EXPECT_TRUE(PixelNear(Offscreen()->RenderToImage(f, kW, kH), kW / 2, kH / 2, {0.5f, 0, 0.5f, 1}));
}

TEST(FrameRenderer, StickFiguresSpritesLinesAndParticlesShowUp) {
  TV_REQUIRE_OFFSCREEN();
  // Gives each kind of instance a new frame, so one cannot hide another. The camera is raised to y
  // = 1 to look at the middle of a figure standing on the ground.
  auto render = [](auto fill) {
    RenderFrame f = FrameLookingAt({0, 1, -4}, {0, 1, 0}, kW, kH);
    fill(f);
    return Offscreen()->RenderToImage(f, kW, kH);
  };
  EXPECT_TRUE(PixelNear(render([](RenderFrame& f) {
    FigureInstance fig;
    fig.color = kRed;
    f.figures.push_back(fig);
  }), kW / 2, kH / 2 - 2, kRed)) << "a standing figure's torso is in the middle";
  const auto circle = SpriteShapes::Get("Square");
  EXPECT_TRUE(PixelNear(render([&](RenderFrame& f) {
    SpriteInstance s;
    // A raw pointer: the shared pointer outside the lambda keeps the sprite alive while the frame
    // is rendered.
    s.sprite = circle.get();
    s.model = glm::scale(glm::translate(glm::mat4(1), {0, 1, 0}), glm::vec3(10));
    s.color = kBlue;
    f.sprites.push_back(s);
  }), kW / 2, kH / 2, kBlue));
  EXPECT_TRUE(PixelNear(render([](RenderFrame& f) {
    Polyline line;
    line.points = {{-2, 1, 0}, {2, 1, 0}};
    // One width and one colour for two points: a single entry serves the whole line.
    line.widths = {0.5f};
    line.colors = {kRed};
    f.lines.push_back(line);
  }), kW / 2, kH / 2, kRed));
  EXPECT_TRUE(PixelNear(render([](RenderFrame& f) {
    ParticleBatch batch;
    batch.particles.push_back(Particle{{0, 1, 0}, 2.0f, kBlue, 0});
    f.particles.push_back(batch);
  }), kW / 2, kH / 2, kBlue, 0.15f));
}

// Trails: small vertex-coloured meshes, each placed and tinted by its instance, blended far to near.
TEST(FrameRenderer, TrailMeshesShareOneDrawAndStillBlendNearOverFar) {
  TV_REQUIRE_OFFSCREEN();
  Mesh strip("strip");  // a 4 x 4 square in its XY plane, half transparent
  strip.SetVertices({{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}});
  strip.SetColors(std::vector<glm::vec4>(4, glm::vec4(1, 1, 1, 0.5f)));
  strip.SetTriangles({0, 1, 2, 0, 2, 3});
  RenderFrame f = FrameLookingAt({0, 0, -5}, {0, 0, 0}, kW, kH);
  const auto add = [&](float x, float z, glm::vec4 tint) {
    CustomMeshInstance c;
    // All instances point at the same mesh, which lets them share a draw; it has to outlive the
    // frame.
    c.mesh = &strip;
    c.model = glm::translate(glm::mat4(1), {x, 0, z});
    c.color = tint;
    c.lit = false;
    f.meshes.push_back(c);
  };
  // The camera is at z = -5, so this one is 4 units away and the red one 6. Drawn in list order
  // they would blend to (0.5, 0, 0.25).
  add(0, -1.0f, kBlue);  // near, listed first: the far-to-near sort draws it last
  add(0, 1.0f, kRed);
  for (int i = 0; i < 20; ++i) add(100.0f, 40.0f + i, kGrey);  // far off to the side, drawn first
  const RenderStats stats = Offscreen()->Render(f, kW, kH);
  // All 22 instances go out in one call, so sorting them must not split the batch.
  EXPECT_EQ(stats.drawCalls, 1);
  // Black, then red at half, then blue at half over it.
  EXPECT_TRUE(PixelNear(Offscreen()->RenderToImage(f, kW, kH), kW / 2, kH / 2, glm::vec4(0.25f, 0, 0.5f, 1)));
}

TEST(FrameRenderer, BattleDrawsEachPrimitiveKindOnceWhateverTheArmySize) {
  TV_REQUIRE_OFFSCREEN();
  RenderFrame small = SampleFrames::Battle(10, 20, 320, 180);
  RenderFrame large = SampleFrames::Battle(500, 20, 320, 180);
  // The interface is removed from both frames so that its draws do not enter the counts.
  small.ui.clear();
  large.ui.clear();
  const RenderStats a = Offscreen()->Render(small, 320, 180);
  const RenderStats b = Offscreen()->Render(large, 320, 180);
  EXPECT_EQ(a.drawCalls, b.drawCalls);
  // Guards the comparison above: the larger battle really does draw thousands more instances with
  // the same number of calls.
  EXPECT_GT(b.instances, a.instances + 4000);
  EXPECT_LE(b.drawCalls, 12);
}

}  // namespace
}  // namespace tv
