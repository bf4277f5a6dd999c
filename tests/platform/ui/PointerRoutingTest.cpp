/*
 * Feeds touches and mouse events into the input and checks who receives them: a button, a drag
 * handler, or an object in the world. Input is queued through InputFeed and acted on when the
 * engine steps, so the tests step between press, move and release. Overlap provides two stacked
 * buttons with click counters, and OverlapRouting runs one tap over them for each arrangement in a
 * table. The remaining tests cover selection, queries per pointer, the world ray hook and
 * dragging.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace tv::testing {
namespace {

// Two buttons on the same rect; "Top" is the later sibling, so it draws over "Bottom".
class Overlap : public UiFixture {
 public:
  // Both buttons cover x 100 to 300 and y 100 to 200, so a tap at (150, 150) lies on both and only
  // the routing rules choose between them. The counters live in the fixture, and the buttons get
  // pointers to them.
  Overlap() {
    canvas = MakeCanvas();
    bottom = MakeButton(canvas, "Bottom", {100, 100}, {200, 100}, &bottomClicks);
    top = MakeButton(canvas, "Top", {100, 100}, {200, 100}, &topClicks);
  }
  GameObject* canvas;
  Button* bottom;
  Button* top;
  int bottomClicks = 0, topClicks = 0;
};

struct RouteCase {
  const char* name;
  // Changes the scene before its first frame. It is a free function, so what it uses of the
  // fixture has to be public.
  std::function<void(Overlap&)> arrange;
  int top, bottom;  // clicks expected
  // True by default because an element that absorbs a tap without a click still counts as UI under
  // the pointer.
  bool overUi = true;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class OverlapRouting : public Overlap, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(OverlapRouting, TapReachesTheTopmostElementThatTakesIt) {
  GetParam().arrange(*this);
  engine.Step();
  InputFeed::TouchDown(1, {150, 150});
  engine.Step();
  // Asked while the finger is still down, since the answer concerns a pointer that is present.
  EXPECT_EQ(EventSystem::IsPointerOverGameObject(), GetParam().overUi);
  InputFeed::TouchUp(1, {150, 150});
  engine.Step();
  EXPECT_EQ(topClicks, GetParam().top);
  EXPECT_EQ(bottomClicks, GetParam().bottom);
}

// Clicks of 0, 1 mean the tap went through the top button to the one below; 0, 0 with the UI hit
// means the top one absorbed it. The names become test names, so they must be unique and hold only
// letters, digits or underscores.
const RouteCase kRouteCases[] = {
    {"LaterSiblingWins", [](Overlap&) {}, 1, 0},
    {"InactiveParentHidesTop", [](Overlap& f) {
       GameObject* panel = f.MakeRect(f.canvas, "Panel", {0, 0}, {1280, 720});
       // Passing false keeps the local placement. The panel starts at (0, 0), so the button stays
       // where it was and only the inactive parent makes the difference.
       f.top->transform()->SetParent(panel->transform(), false);
       panel->SetActive(false);
     }, 0, 1},
    {"CanvasGroupLetsThePointerThrough", [](Overlap& f) {
       f.top->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
     }, 0, 1},
    {"CanvasGroupForbiddingInteractionAbsorbs", [](Overlap& f) {
       // Unlike blocksRaycasts, this leaves the button in the way of the pointer: it takes the tap
       // and does nothing with it.
       f.top->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
     }, 0, 0},
    {"NonInteractableButtonAbsorbs", [](Overlap& f) { f.top->interactable = false; }, 0, 0},
    {"DisabledButtonComponentLeavesItsImageAbsorbing", [](Overlap& f) { f.top->SetEnabled(false); }, 0, 0},
    {"ImageThatIsNoRaycastTarget", [](Overlap& f) { f.top->GetComponent<Image>()->raycastTarget = false; }, 0, 1},
    {"TextChildBubblesUpToItsButton", [](Overlap& f) {
       // The label covers the whole button and is drawn over it, so it is hit first and the click
       // has to climb to the parent.
       GameObject* label = f.MakeRect(f.top->gameObject(), "Label", {0, 0}, {200, 100});
       label->AddComponent<Text>()->text = "Go";
     }, 1, 0},
    {"CanvasWithLowerSortingOrderIsBelow", [](Overlap& f) {
       // Created later than the first canvas but sorted below it, so sorting order outranks
       // creation order.
       GameObject* low = f.MakeCanvas("Low", -1);
       f.top->transform()->SetParent(low->transform(), false);
     }, 0, 1},
    {"NothingUnderThePointer", [](Overlap& f) {
       f.top->gameObject()->SetActive(false);
       f.bottom->gameObject()->SetActive(false);
     }, 0, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, OverlapRouting, ::testing::ValuesIn(kRouteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A click needs press and release on the same button. Here the press lands on the top button and
// the release on empty screen.
TEST_F(Overlap, ReleaseAwayFromThePressedButtonClicksNothing) {
  engine.Step();
  InputFeed::TouchDown(1, {150, 150});
  engine.Step();
  InputFeed::TouchMove(1, {900, 600});
  engine.Step();
  InputFeed::TouchUp(1, {900, 600});
  engine.Step();
  EXPECT_EQ(topClicks + bottomClicks, 0);
}

TEST_F(Overlap, MouseMirroredAsTouchAndRunnerStyleTapsPressOnce) {
  engine.Step();
  InputFeed::SetMouseAsTouch(true);  // the window: the left button drives touch 0 as well
  InputFeed::MouseMove({150, 150});
  InputFeed::MouseButton(0, true);
  engine.Step();
  InputFeed::MouseButton(0, false);
  engine.Step();
  // A spare frame, so that a second click arriving late from the mirrored touch would still be
  // counted.
  engine.Step();
  EXPECT_EQ(topClicks, 1);

  InputFeed::SetMouseAsTouch(false);  // the runner: a touch plus a mouse click at the same point
  InputFeed::TouchDown(5, {150, 150});
  InputFeed::MouseButton(0, true);
  InputFeed::MouseButton(0, false);
  // The finger is still down while the mouse has already pressed and released at the same point.
  // Together they may add one click, not two.
  engine.Step();
  InputFeed::TouchUp(5, {150, 150});
  engine.Step();
  EXPECT_EQ(topClicks, 2);

  // Press and release in a single frame still make a full click.
  InputFeed::MouseButton(0, true);  // a plain mouse click, no fingers
  InputFeed::MouseButton(0, false);
  engine.Step();
  EXPECT_EQ(topClicks, 3);
}

TEST_F(Overlap, PressSelectsTheButtonAndAPressOnNothingClearsIt) {
  engine.Step();
  Tap({150, 150});
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), top->gameObject());
  Tap({900, 600});
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(Overlap, ScriptPressHonoursInteractable) {
  engine.Step();
  const MethodInfo* press = TypeOf(top)->FindMethod("Press");
  ASSERT_NE(press, nullptr);
  // The monostate stands for a call without an argument.
  press->Call(top, std::monostate{});
  top->interactable = false;
  // Opened after the successful press, so only the refused one can supply the warning.
  LogCapture log;
  press->Call(top, std::monostate{});
  EXPECT_EQ(topClicks, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not interactable"));
}

TEST_F(UiFixture, PointerOverUiIsAskedPerPointerAndLive) {
  GameObject* canvas = MakeCanvas();
  MakeRect(canvas, "Bar", {0, 0}, {1280, 100})->AddComponent<Image>();
  // Drawn, but not a raycast target: the probe at y 650 lies inside it and must still report no
  // UI.
  MakeRect(canvas, "Decor", {0, 600}, {1280, 120})->AddComponent<Image>()->raycastTarget = false;
  engine.Step();

  struct Case {
    glm::vec2 at;
    bool over;
  };
  for (const Case& c : {Case{{640, 50}, true}, Case{{640, 650}, false}, Case{{640, 300}, false}}) {
    SCOPED_TRACE(c.at.y);
    InputFeed::MouseMove(c.at);
    engine.Step();
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.over);  // no finger: the mouse
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(-1), c.over);
  }

  InputFeed::TouchDown(3, {640, 50});   // first finger, over the bar
  InputFeed::TouchDown(4, {640, 300});  // second finger, over the field
  engine.Step();
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(4));
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(9));  // no such finger
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());    // primary: the first finger
}

// Records the world presses its object's collider receives, and whether the UI covered the pointer then.
class PressProbe : public Component {
 public:
  // Asks at the moment of the press, so each entry tells whether that press was over the UI.
  void OnMouseDown() override { downs.push_back(EventSystem::IsPointerOverGameObject()); }
  void OnMouseUp() override { ++ups; }
  std::vector<bool> downs;
  int ups = 0;
};

TEST_F(UiFixture, WorldPressGoesThroughTheRayHookToTheHitObject) {
  GameObject* canvas = MakeCanvas();
  MakeRect(canvas, "Bar", {0, 0}, {1280, 100})->AddComponent<Image>();
  GameObject* ground = GameObject::Create("Ground");
  auto* probe = ground->AddComponent<PressProbe>();
  std::vector<glm::vec2> rays;
  // Takes the place of the world's ray cast: x below 1000 hits the ground, anything else hits
  // nothing, and each call is recorded.
  WorldPointer::raycast = [&](glm::vec2 p) -> GameObject* {
    rays.push_back(p);
    return p.x < 1000 ? ground : nullptr;
  };
  engine.Step();

  Tap({500, 400});  // the field
  Tap({500, 50});   // over the bar: delivered, and the probe can tell the UI was hit
  Tap({1100, 400}); // the ray hits nothing
  InputFeed::TouchDown(1, {200, 400});
  engine.Step();
  InputFeed::TouchDown(2, {300, 400});  // a second finger is not the primary pointer
  engine.Step();
  InputFeed::TouchUp(2, {300, 400});
  InputFeed::TouchUp(1, {200, 400});
  engine.Step();

  // Entries come from the field tap, the bar tap and the first finger. The tap at x 1100 hit
  // nothing, and the second finger adds neither a press nor a ray.
  EXPECT_EQ(probe->downs, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(probe->ups, 3);
  // Four primary presses, four rays: a release goes to the pressed object without casting again.
  ASSERT_EQ(rays.size(), 4u);
  EXPECT_EQ(rays[0], glm::vec2(500, 400));
}

TEST_F(UiFixture, DragPastTheThresholdEndsThePressOfAnotherObject) {
  // A list that scrolls (drag handler) holding a button: dragging the list must not click the button.
  struct Scroller : Component, IDragHandler, IBeginDragHandler {
    void OnBeginDrag(const PointerEventData&) override { ++begins; }
    void OnDrag(const PointerEventData& e) override { moved += e.delta.y; }
    int begins = 0;
    float moved = 0;
  };
  GameObject* canvas = MakeCanvas();
  GameObject* list = MakeRect(canvas, "List", {0, 0}, {400, 400});
  list->AddComponent<Image>();
  auto* scroller = list->AddComponent<Scroller>();
  int clicks = 0;
  MakeButton(list, "Item", {0, 0}, {400, 100}, &clicks);
  engine.Step();
  InputFeed::TouchDown(1, {50, 50});
  engine.Step();
  InputFeed::TouchMove(1, {50, 55});  // under the threshold
  engine.Step();
  // The finger is still over the button, which reaches up to y 100, so it is the drag that cancels
  // the click, not leaving the button.
  InputFeed::TouchMove(1, {50, 90});
  engine.Step();
  InputFeed::TouchUp(1, {50, 90});
  engine.Step();
  EXPECT_EQ(scroller->begins, 1);
  // Only the step from 55 to 90 is delivered; the first 5 pixels stayed under the threshold and
  // are not added later.
  EXPECT_FLOAT_EQ(scroller->moved, 35.f);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace tv::testing
