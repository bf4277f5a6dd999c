/*
 * Checks the canvas scale factor and the screen rects computed from anchors, pivot, size and
 * offset. Positions are set in canvas units and read back in screen pixels, which differ by that
 * scale factor. The reference size is 1280 x 720, where both are equal.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/ui/UiLayout.h"

namespace tv::testing {
namespace {

TEST(CanvasScale, FollowsTheScreenFromTheReferenceResolution) {
  struct Case {
    glm::vec2 screen;
    float match;
    bool withScreen;
    float expected;
  };
  // For 1920 x 720 the width ratio is 1.5 and the height ratio 1. Halfway in log space gives the
  // square root of 1.5, about 1.225, not the plain average of 1.25.
  const Case cases[] = {
      {{1280, 720}, 0.5f, true, 1.f},
      {{2560, 1440}, 0.5f, true, 2.f},
      {{1920, 720}, 0.f, true, 1.5f},            // matches width
      {{1920, 720}, 1.f, true, 1.f},             // matches height
      {{1920, 720}, 0.5f, true, std::sqrt(1.5f)},  // blended in log space
      {{640, 360}, 0.5f, false, 2.f},            // constant scale factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.x);
    Engine engine;
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = c.match;
    canvas->scaleWithScreenSize = c.withScreen;
    canvas->scaleFactor = 2.f;
    EXPECT_NEAR(CanvasScaleFactor(*canvas, c.screen), c.expected, 1e-5f);
  }
}

TEST_F(UiFixture, RectTransformPlacesByAnchorsPivotSizeAndOffset) {
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    float scale;
    Rect expected;  // inside a 400 x 200 parent whose lower-left corner is at (100, 50)
  };
  // The size is the anchor span plus sizeDelta: stretched gives 400 - 20 by 200 - 20. For the
  // top-right case the anchor is (500, 250), the offset puts the pivot at (490, 240), and taking
  // off 50 x 30 gives (440, 210).
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, 1, {250, 125, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -20}, {0, 0}, 1, {110, 60, 380, 180}},
      {"pinned top-right", {1, 1}, {1, 1}, {1, 1}, {50, 30}, {-10, -10}, 1, {440, 210, 50, 30}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 40}, {0, 5}, 1, {100, 55, 400, 40}},
      {"scaled about its pivot", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, 2, {200, 100, 200, 100}},
  };
  GameObject* canvas = MakeCanvas();
  GameObject* parent = MakeRect(canvas, "Parent", {100, 50}, {400, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create(c.name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.sizeDelta;
    rt->anchoredPosition = c.anchoredPosition;
    go->transform()->SetLocalScale(glm::vec3(c.scale));
    EXPECT_EQ(rt->GetScreenRect(), c.expected);
  }
}

TEST_F(UiFixture, LayoutScalesWithTheScreenAndOffsetsKeepTheRect) {
  GameObject* canvas = MakeCanvas();
  GameObject* bar = MakeRect(canvas, "Bar", {10, 20}, {300, 40});
  auto* rt = bar->GetComponent<RectTransform>();
  // No frame runs before the next check, so the rect has to follow the new size at once.
  Screen::SetSize(2560, 1440);
  EXPECT_EQ(rt->GetScreenRect(), Rect(20, 40, 600, 80));
  rt->SetOffsetMin({0, 0});  // moves the lower-left corner only
  EXPECT_EQ(rt->GetScreenRect(), Rect(0, 0, 620, 120));
  // Offsets stay in canvas units: the upper-right corner is still 10 + 300 by 20 + 40, while the
  // rect above doubles it to 620 x 120 pixels.
  EXPECT_EQ(rt->offsetMax(), glm::vec2(310, 60));
  GameObject* loose = GameObject::Create("NotUnderACanvas");
  // With no canvas above it there is nothing to lay out against, and the rect is empty.
  EXPECT_EQ(loose->AddComponent<RectTransform>()->GetScreenRect(), Rect());
}

}  // namespace
}  // namespace tv::testing
