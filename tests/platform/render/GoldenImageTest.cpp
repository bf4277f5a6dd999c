// The tiny scene (box, stick figure, button with Chinese text) rendered offscreen against a committed picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderTestSupport.h"
#include "platform/render/SampleFrames.h"

namespace tv {
namespace {

std::filesystem::path GoldenPath() {
  const char* assets = std::getenv("TORVALINE_ASSETS");
  const std::filesystem::path root = std::filesystem::path(assets ? assets : TORVALINE_SOURCE_ASSETS).parent_path();
  return root / "tests" / "platform" / "render" / "golden" / "tiny_scene.png";
}

TEST(GoldenImage, TinySceneMatchesTheCommittedPicture) {
  TV_REQUIRE_OFFSCREEN();
  constexpr int kWidth = 240, kHeight = 150;
  const Bitmap actual = rendertest::Offscreen()->RenderToImage(SampleFrames::TinyScene(kWidth, kHeight), kWidth, kHeight);
  ASSERT_EQ(actual.width(), kWidth);

  const std::filesystem::path golden = GoldenPath();
  if (!std::filesystem::exists(golden)) {  // first run on a new scene: record it for review and commit
    std::filesystem::create_directories(golden.parent_path());
    ASSERT_TRUE(actual.SavePng(golden.string()));
    GTEST_SKIP() << "recorded a new golden picture at " << golden;
  }
  const Bitmap expected = Bitmap::Load(golden.string());
  ASSERT_EQ(expected.width(), kWidth);
  ASSERT_EQ(expected.height(), kHeight);

  // Rasterizer versions differ in edge pixels and rounding: allow small channel differences everywhere and
  // large ones on a sliver of pixels (edges), but not a moved or recoloured object.
  int badPixels = 0;
  double totalDiff = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const glm::vec4 d = glm::abs(actual.GetPixel(x, y) - expected.GetPixel(x, y));
      const float worst = std::max({d.r, d.g, d.b});
      totalDiff += worst;
      if (worst > 24.0f / 255.0f) ++badPixels;
    }
  }
  const double badShare = static_cast<double>(badPixels) / (kWidth * kHeight);
  if (badShare > 0.01) {
    const char* build = std::getenv("TORVALINE_BUILD_DIR");
    actual.SavePng((std::filesystem::path(build ? build : ".") / "tiny_scene_actual.png").string());
  }
  EXPECT_LE(badShare, 0.01) << badPixels << " pixels differ (actual picture saved to the build folder)";
  EXPECT_LE(totalDiff / (kWidth * kHeight), 2.0 / 255.0);
}

}  // namespace
}  // namespace tv
