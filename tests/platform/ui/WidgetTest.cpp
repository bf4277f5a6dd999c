/*
 * Checks sliders, toggles and a dropdown for the value they hold, the events they raise and the
 * visuals they move. The limits of the slider are tested by direct calls, the rest by touches that
 * travel through the input feed. The tests that tap run one frame first, so that new components
 * can start, and then aim at points worked out from the rects they placed. Listeners record into
 * local counters or vectors, which shows a missing event as well as a surplus one.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace tv::testing {
namespace {

TEST_F(UiFixture, SliderClampsRoundsAndReportsOnlyChanges) {
  // `events` is the count after two equal SetValue calls, so 1 means that the first call changed
  // the value and the second did not. It is 0 where clamping lands on the start value: -3 in the
  // range 0 to 1 becomes 0, which was already there.
  struct Case {
    const char* name;
    float min, max;
    bool whole;
    float start, set;
    float expected;
    int events;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"inside", 0, 1, false, 0, 0.25f, 0.25f, 1},
      {"above max", 0, 1, false, 0, 3, 1, 1},
      {"below min, already there", 0, 1, false, 0, -3, 0, 0},
      {"not a number reads as min", 2, 5, false, 4, nan, 2, 1},
      {"whole numbers round", 0, 10, true, 0, 3.6f, 4, 1},
      {"min above max still bounds", 5, 0, false, 1, 9, 5, 1},
  };
  GameObject* canvas = MakeCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* s = MakeRect(canvas, c.name, {0, 0}, {10, 10})->AddComponent<Slider>();
    s->minValue = c.min;
    s->maxValue = c.max;
    s->wholeNumbers = c.whole;
    // The start value must go in silently and after the limits, so that it is held to this case's
    // range and `seen` records only what SetValue causes.
    s->SetValueWithoutNotify(c.start);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(c.set);
    s->SetValue(c.set);  // the same again: no second event
    EXPECT_FLOAT_EQ(s->value(), c.expected);
    EXPECT_EQ(static_cast<int>(seen.size()), c.events);
  }
}

TEST_F(UiFixture, SliderFollowsThePointerAndMovesItsFillAndHandle) {
  GameObject* canvas = MakeCanvas();
  GameObject* root = MakeRect(canvas, "Volume", {100, 100}, {200, 20});
  root->AddComponent<Image>();
  auto* fill = MakeRect(root, "Fill", {0, 0}, {0, 0})->GetComponent<RectTransform>();
  auto* handle = MakeRect(root, "Handle", {0, 0}, {10, 0})->GetComponent<RectTransform>();
  auto* s = root->AddComponent<Slider>();
  s->fillRect = fill;
  s->handleRect = handle;
  s->maxValue = 4;
  s->wholeNumbers = true;
  engine.Step();
  Tap({160, 110});  // 30% along: 1.2, rounded to 1
  EXPECT_FLOAT_EQ(s->value(), 1.f);
  // The value 1 in a range of 0 to 4 puts the fill's upper anchor and the handle at 1 / 4 = 0.25
  // of the width: the rounded value is shown, not the 0.3 of the finger.
  EXPECT_EQ(fill->anchorMax, glm::vec2(0.25f, 1.f));
  EXPECT_EQ(handle->anchorMin.x, 0.25f);
  InputFeed::TouchDown(1, {120, 110});
  engine.Step();
  InputFeed::TouchMove(1, {290, 110});  // dragged near the end
  engine.Step();
  InputFeed::TouchUp(1, {290, 110});
  engine.Step();
  // The finger ends 190 of 200 units along: 0.95 * 4 = 3.8, which rounds to 4.
  EXPECT_FLOAT_EQ(s->value(), 4.f);
}

TEST_F(UiFixture, ToggleGroupKeepsOneOnAndTogglesFlipByTap) {
  GameObject* canvas = MakeCanvas();
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    GameObject* go = MakeRect(canvas, "Toggle" + std::to_string(i), {i * 100.f, 0}, {100, 100});
    go->AddComponent<Image>();
    auto* check = MakeRect(go, "Check", {25, 25}, {50, 50})->AddComponent<Image>();
    auto* t = go->AddComponent<Toggle>();
    t->graphic = check;
    // A new toggle starts on, so the second and third must be switched off before they join the
    // group.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    t->onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    toggles.push_back(t);
  }
  engine.Step();
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});

  Tap({150, 50});
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
  // One tap raises two events, as the toggle that the group switches off reports its change too.
  EXPECT_EQ(changes, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(toggles[0]->graphic->canvasColor().a, 0.f);
  EXPECT_EQ(toggles[1]->graphic->canvasColor().a, 1.f);

  Tap({150, 50});  // the group's only toggle on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  group->allowSwitchOff = true;
  Tap({150, 50});
  EXPECT_FALSE(group->AnyTogglesOn());

  auto* loose = MakeRect(canvas, "Loose", {0, 300}, {100, 100})->AddComponent<Toggle>();
  loose->gameObject()->AddComponent<Image>();
  engine.Step();
  Tap({50, 350});
  EXPECT_FALSE(loose->isOn());  // starts on; a tap turns it off
}

TEST_F(UiFixture, DropdownOpensAListAndAPickSetsTheValue) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = MakeRect(canvas, "Difficulty", {100, 500}, {300, 60});
  go->AddComponent<Image>();
  auto* caption = MakeRect(go, "Caption", {0, 0}, {300, 60})->AddComponent<Text>();
  auto* d = go->AddComponent<Dropdown>();
  d->captionText = caption;
  d->AddOptions({"Easy", "Normal", "Hard"});
  std::vector<int> picks;
  d->onValueChanged.AddListener([&](int v) { picks.push_back(v); });
  engine.Step();
  EXPECT_EQ(caption->text, "Easy");

  Tap({200, 530});
  EXPECT_TRUE(d->IsExpanded());
  // The rect's lower edge is at y = 500 and rows are 40 high, so the middle of the third row is
  // 500 - 80 - 20 = 400.
  Tap({200, 500 - 40 * 2 - 20});  // the third row hangs two rows below the top of the list
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(caption->text, "Hard");

  Tap({200, 530});
  Tap({1000, 100});  // beside the list: closes it, no pick
  EXPECT_FALSE(d->IsExpanded());
  d->SetValue(9);  // clamped to the last option: unchanged
  EXPECT_EQ(picks, std::vector<int>{2});
}

}  // namespace
}  // namespace tv::testing
