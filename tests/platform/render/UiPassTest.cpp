/*
 * Draws one UI item at a time into a 100 x 100 offscreen image and checks the pixels that come
 * back. Each test fills in a UiRect or UiText, wraps it in a frame with UiOnly and hands it to the
 * shared Offscreen() renderer. Red items on a black frame let a probe tell drawn from not drawn.
 * The last test reads the renderer's rasterization counter instead, which carries over between
 * tests.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteShapes.h"
#include "platform/render/TextRenderer.h"

namespace tv {
namespace {

using rendertest::Offscreen;
using rendertest::PixelNear;

// The probe points and limits in the tests are absolute pixels chosen for this size, so changing
// it means moving them too.
constexpr int kW = 100, kH = 100;
const glm::vec4 kRed(1, 0, 0, 1), kBlack(0, 0, 0, 1);

// Takes the item by value, so a test can pass the same text again for a later frame.
RenderFrame UiOnly(UiItem item) {
  RenderFrame f;  // no camera: black behind the UI
  f.ui.push_back(std::move(item));
  return f;
}

// Probes in UI pixels (origin bottom-left).
bool IsRed(const Bitmap& image, int x, int y) { return PixelNear(image, x, kH - 1 - y, kRed, 0.1f); }

TEST(UiPass, FilledImagesCoverOnlyTheirFilledPart) {
  TV_REQUIRE_OFFSCREEN();
  struct Case {
    const char* name;
    UiFillMethod method;
    int origin;
    float amount;
    // Both probes are needed: a fully filled image would pass the first alone, an empty one the
    // second. Vertical from the top at 0.25 fills y 75 to 100, so 90 is red and 60 is not.
    glm::ivec2 inside, outside;
  } cases[] = {
      {"horizontal from the left", UiFillMethod::Horizontal, 0, 0.5f, {25, 50}, {75, 50}},
      {"horizontal from the right", UiFillMethod::Horizontal, 1, 0.5f, {75, 50}, {25, 50}},
      {"vertical from the bottom", UiFillMethod::Vertical, 0, 0.25f, {50, 10}, {50, 40}},
      {"vertical from the top", UiFillMethod::Vertical, 1, 0.25f, {50, 90}, {50, 60}},
      {"radial from the top, clockwise quarter", UiFillMethod::Radial360, 2, 0.25f, {80, 80}, {20, 80}},
      {"radial from the bottom, three quarters", UiFillMethod::Radial360, 0, 0.75f, {20, 20}, {80, 20}},
  };
  for (const Case& c : cases) {
    UiRect r;
    r.rect = {0, 0, kW, kH};
    r.color = kRed;
    r.type = UiImageType::Filled;
    r.fillMethod = c.method;
    r.fillOrigin = c.origin;
    r.fillAmount = c.amount;
    const Bitmap image = Offscreen()->RenderToImage(UiOnly(r), kW, kH);
    EXPECT_TRUE(IsRed(image, c.inside.x, c.inside.y)) << c.name;
    EXPECT_FALSE(IsRed(image, c.outside.x, c.outside.y)) << c.name;
  }
}

TEST(UiPass, FillAmountOutsideZeroToOneOrNotANumberIsClamped) {
  TV_REQUIRE_OFFSCREEN();
  for (float amount : {-1.0f, std::numeric_limits<float>::quiet_NaN(), 2.0f}) {
    UiRect r;
    r.rect = {0, 0, kW, kH};
    r.color = kRed;
    r.type = UiImageType::Filled;
    r.fillAmount = amount;
    const Bitmap image = Offscreen()->RenderToImage(UiOnly(r), kW, kH);
    // The comparison is false for -1 and for NaN, so both must leave the probe unfilled; only 2
    // must fill it.
    EXPECT_EQ(IsRed(image, 90, 50), amount == 2.0f) << amount;
  }
}

TEST(UiPass, ClipRectCutsItemsAndSlicedBordersKeepTheirSize) {
  TV_REQUIRE_OFFSCREEN();
  UiRect r;
  r.rect = {0, 0, kW, kH};
  r.color = kRed;
  // Keeps the left half of a rect that covers the whole frame, so x 25 shows and x 75 does not.
  r.clip = glm::vec4(0, 0, 50, 100);
  Bitmap image = Offscreen()->RenderToImage(UiOnly(r), kW, kH);
  EXPECT_TRUE(IsRed(image, 25, 50));
  EXPECT_FALSE(IsRed(image, 75, 50));

  UiRect sliced;
  sliced.rect = {0, 0, kW, 40};
  sliced.color = kRed;
  sliced.sprite = SpriteShapes::Get("RoundedRect").get();
  sliced.type = UiImageType::Sliced;
  image = Offscreen()->RenderToImage(UiOnly(sliced), kW, kH);
  EXPECT_FALSE(IsRed(image, 0, 0)) << "the rounded corner stays a corner";
  EXPECT_TRUE(IsRed(image, 50, 20));
  EXPECT_TRUE(IsRed(image, 6, 20)) << "the border is not stretched across the rect";
}

TEST(UiPass, ChineseTextInksInsideItsRectAtItsAlignment) {
  TV_REQUIRE_OFFSCREEN();
  if (!FontLibrary::Get().available()) GTEST_SKIP() << "no UI font";
  // Returns the first and last column holding a pixel with red above one half, or -1 for both when
  // nothing was drawn. One such pixel settles a column, hence the break.
  auto inkColumns = [](const Bitmap& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (image.GetPixel(x, y).r > 0.5f) {
          if (first < 0) first = x;
          last = x;
          break;
        }
      }
    }
    return std::pair(first, last);
  };
  UiText t;
  t.text = "请先添加士兵!:)";
  t.rect = {0, 0, kW, kH};
  t.fontSize = 10;
  t.color = kRed;
  t.alignment = TextAnchor::MiddleLeft;
  const auto [leftFirst, leftLast] = inkColumns(Offscreen()->RenderToImage(UiOnly(t), kW, kH));
  // Must stop the test here: the -1 of an empty image would pass the next check.
  ASSERT_GE(leftFirst, 0) << "no glyph drawn";
  EXPECT_LT(leftFirst, 5);
  t.alignment = TextAnchor::MiddleRight;
  const auto [rightFirst, rightLast] = inkColumns(Offscreen()->RenderToImage(UiOnly(t), kW, kH));
  EXPECT_GT(rightLast, kW - 6);
  // Alignment may move the line but not change its width, give or take two columns.
  EXPECT_NEAR(rightLast - rightFirst, leftLast - leftFirst, 2);
}

TEST(UiPass, UnchangedTextsAreRasterizedOnce) {
  TV_REQUIRE_OFFSCREEN();
  UiText t;
  t.text = "关卡 7";
  t.rect = {0, 0, kW, kH};
  t.color = kRed;
  // The shared renderer may have drawn this text in an earlier test: count from its first frame here on.
  const std::uint64_t before = Offscreen()->renderer().texts().rasterizedCount();
  Offscreen()->Render(UiOnly(t), kW, kH);
  const std::uint64_t first = Offscreen()->renderer().texts().rasterizedCount();
  // One new rasterization at most, and none if the text was already cached.
  EXPECT_LE(first, before + 1);
  for (int i = 0; i < 2; ++i) Offscreen()->Render(UiOnly(t), kW, kH);
  EXPECT_EQ(Offscreen()->renderer().texts().rasterizedCount(), first);
}

}  // namespace
}  // namespace tv
