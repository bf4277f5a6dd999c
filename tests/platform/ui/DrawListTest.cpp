/*
 * Builds small canvases and checks the flat list of items that the UI system hands to the
 * renderer. List order is paint order, so tests read items by index, after asserting the size. The
 * cases cover sorting, appending to an existing list, and how alpha, masks, outlines and canvas
 * scale end up in each item. The last one draws through OnGUI with no canvas at all.
 */
#include <variant>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace tv::testing {
namespace {

TEST_F(UiFixture, DrawListFollowsHierarchyAndCanvasOrder) {
  // Made first but sorted at 5, so its star must still come last: the sorting order decides, not
  // creation.
  GameObject* front = MakeCanvas("Front", 5);
  GameObject* back = MakeCanvas("Back", 0);
  MakeRect(front, "F", {0, 0}, {10, 10})->AddComponent<Image>()->sprite = "Star";
  GameObject* panel = MakeRect(back, "Panel", {0, 0}, {100, 100});
  panel->AddComponent<Image>()->sprite = "RoundedRect";
  // A child comes right after its parent and before the parent's next sibling, which gives
  // RoundedRect, Circle, then the plain one.
  MakeRect(panel, "Child", {0, 0}, {10, 10})->AddComponent<Image>()->sprite = "Circle";
  MakeRect(back, "Sibling", {0, 0}, {10, 10})->AddComponent<Image>();  // no sprite: plain colour
  MakeRect(back, "Hidden", {0, 0}, {10, 10})->AddComponent<Image>()->sprite = "Heart";
  back->transform()->Find("Hidden")->gameObject()->SetActive(false);

  std::vector<UiItem> list = ui().BuildDrawList(1280, 720);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(SpriteName(RectAt(list, 0)), "RoundedRect");
  EXPECT_EQ(SpriteName(RectAt(list, 1)), "Circle");
  EXPECT_EQ(RectAt(list, 2).sprite, nullptr);
  EXPECT_EQ(SpriteName(RectAt(list, 3)), "Star");
  // A name resolves to one sprite for the run: the next frame hands the renderer the same pointers.
  EXPECT_EQ(RectAt(ui().BuildDrawList(1280, 720), 1).sprite, RectAt(list, 1).sprite);
}

TEST_F(UiFixture, DrawListAppendsAndDrawsAnUnknownSpriteAsPlainColour) {
  MakeRect(MakeCanvas(), "Missing", {0, 0}, {10, 10})->AddComponent<Image>()->sprite = "no/such/picture";
  std::vector<UiItem> list(1, UiText{});  // what the frame already holds stays in front
  ui().BuildDrawList(1280, 720, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<UiText>(list[0]));
  EXPECT_EQ(RectAt(list, 1).sprite, nullptr);
}

TEST_F(UiFixture, DrawItemsCarryAlphaFillOutlineClipAndScaledText) {
  GameObject* canvas = MakeCanvas();
  GameObject* group = MakeRect(canvas, "Group", {100, 100}, {200, 50});
  // Multiplies into the bar's own alpha of 1, so the bar is drawn at 0.5.
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  group->AddComponent<RectMask2D>();
  // Twice as wide as its masked group. At scale 2 the bar's rect stays 800 wide and only the clip
  // is 400, so a mask cuts without resizing.
  auto* bar = MakeRect(group, "Bar", {0, 0}, {400, 50})->AddComponent<Image>();
  bar->color = Color(1, 0, 0, 1);
  bar->type = ImageType::Filled;
  bar->fillAmount = 7.f;  // out of range: drawn full
  auto* label = MakeRect(canvas, "Label", {0, 0}, {300, 40})->AddComponent<Text>();
  label->text = "关卡 1";
  label->fontSize = 20;
  label->color = Color(1);
  label->gameObject()->AddComponent<Outline>()->effectDistance = {2, -2};
  MakeRect(canvas, "Invisible", {0, 0}, {10, 10})->AddComponent<Image>()->color = Color(1, 1, 1, 0);

  std::vector<UiItem> list = ui().BuildDrawList(2560, 1440);  // canvas scale 2
  ASSERT_EQ(list.size(), 6u);  // bar, 4 outline copies, text; the clear image is culled
  const UiRect& r = RectAt(list, 0);
  EXPECT_EQ(r.color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(r.fillAmount, 1.f);
  EXPECT_EQ(r.rect, glm::vec4(200, 200, 800, 100));
  ASSERT_TRUE(r.clip.has_value());
  EXPECT_EQ(*r.clip, glm::vec4(200, 200, 400, 100));
  EXPECT_EQ(TextAt(list, 1).rect, glm::vec4(4, -4, 600, 80));  // outline offset scaled too
  // The label is outside the group and the outline's colour was not set, so this half alpha is the
  // outline's default.
  EXPECT_EQ(TextAt(list, 1).color, glm::vec4(0, 0, 0, 0.5f));
  // The text follows its four outline copies, so it is painted over them.
  const UiText& t = TextAt(list, 5);
  EXPECT_EQ(t.text, "关卡 1");
  EXPECT_FLOAT_EQ(t.fontSize, 40.f);
  EXPECT_FALSE(t.clip.has_value());
}

class BoxDrawer : public Component, public IOnGUIHandler {
 public:
  void OnGUI() override {
    GUIStyle style;
    style.background = Color(0, 1, 0, 1);
    GUI::Box(Rect(10, 20, 100, 50), "", style);
  }
};

TEST_F(UiFixture, GuiBoxesUseTopLeftRectsAndOnlyActiveDrawers) {
  auto* drawer = GameObject::Create("Drawer")->AddComponent<BoxDrawer>();
  engine.Step();
  std::vector<UiItem> list = ui().BuildDrawList(1280, 720);
  ASSERT_EQ(list.size(), 1u);
  // GUI rects measure y from the top and draw items from the bottom: 720 - 20 - 50 puts the lower
  // edge at 650.
  EXPECT_EQ(RectAt(list, 0).rect, glm::vec4(10, 720 - 20 - 50, 100, 50));
  EXPECT_EQ(RectAt(list, 0).color, glm::vec4(0, 1, 0, 1));
  drawer->SetEnabled(false);
  engine.Step();
  EXPECT_TRUE(ui().BuildDrawList(1280, 720).empty());
}

}  // namespace
}  // namespace tv::testing
