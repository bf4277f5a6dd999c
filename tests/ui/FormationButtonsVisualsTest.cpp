/*
 * Builds a small battlefield in code and checks the grid of placement points: its layout, taps on
 * it, hiding and restoring, and the scenery that clears points around itself. The grid appears
 * some frames after the start, and its static Instance is the sign that it is ready, so most tests
 * first call RunUntilBuilt. Taps are fed as screen touches worked out through the camera, and
 * their effect is read from GameModel's troops and gold.
 */
#include "ui/FormationButtonsVisuals.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"
#include "model/CharacterManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/FormationButton.h"
#include "ui/RemoveNearbyFormationButtons.h"
#include "ui/NotificationUI.h"
#include "services/PrivacyPolicy.h"

namespace tv {
namespace {

// A battlefield with the shipped point template, a placement manager selling one unit, the grid at (10, 0, -30)
// and a camera looking straight down on it.
class FormationButtonsVisualsTest : public testing::Test {
 protected:
  FormationButtonsVisualsTest() {
    // The battle model is static and outlives a test, so it is reset here and again in the
    // destructor.
    test::ResetBattleModel();
    Screen::SetSize(1280, 720);
    GameObject::Create("gold warning");
    manager = GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    // One unit at a price of 30; the gold amounts in the tests are chosen around it.
    manager->troops = {Troop{LoadPrefab("Units/UnarmedKnight"), 30, "", {}, 1.f}};
    GameObject* gridObject = GameObject::Create("FormationButtons");
    gridObject->transform()->SetPosition(glm::vec3(10.f, 0.f, -30.f));
    grid = gridObject->AddComponent<FormationButtonsVisuals>();
    grid->_characterManager = manager;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(glm::vec3(10.f, 90.f, -30.f));
    cam->transform()->SetEulerAngles(glm::vec3(90.f, 0.f, 0.f));
    camera = cam->AddComponent<Camera>();
  }
  ~FormationButtonsVisualsTest() override {
    // The static reference is cleared before the engine member is destroyed, so the next test's
    // RunUntilBuilt does not take an old grid for its own.
    FormationButtonsVisuals::Instance = nullptr;
    Screen::Reset();
    test::ResetBattleModel();
  }

  // Stops as soon as the grid is ready and gives up after 12 steps, so a grid that never builds
  // fails the test instead of hanging it.
  void RunUntilBuilt() {
    for (int i = 0; i < 12 && !FormationButtonsVisuals::Instance; ++i) engine.Step();
  }
  // Compares positions exactly, which works because the points lie on whole numbers. Destroyed
  // points are skipped, and null means that no point is there.
  GameObject* PointAt(float x, float z) const {
    for (const auto& b : grid->Buttons)
      if (b && b->transform()->position() == glm::vec3(x, 0.f, z)) return b.get();
    return nullptr;
  }
  // Press and release fall in separate frames, so the engine sees a complete tap.
  void Tap(glm::vec3 world) {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    InputFeed::TouchDown(1, glm::vec2(s));
    engine.Step();
    InputFeed::TouchUp(1, glm::vec2(s));
    engine.Step();
  }

  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the other members.
  Engine engine;
  LogCapture log;
  CharacterManager* manager = nullptr;
  FormationButtonsVisuals* grid = nullptr;
  Camera* camera = nullptr;
};

TEST_F(FormationButtonsVisualsTest, BuildsTwoHundredTwentyFourPointsAroundItselfAfterAShortDelay) {
  engine.Step();
  EXPECT_FALSE(FormationButtonsVisuals::Instance);  // not before the delay
  engine.RunSeconds(0.1);
  EXPECT_FALSE(FormationButtonsVisuals::Instance);
  RunUntilBuilt();
  ASSERT_EQ(FormationButtonsVisuals::Instance.get(), grid);
  ASSERT_EQ(grid->Buttons.size(), 224u);
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (const auto& b : grid->Buttons) {
    ASSERT_TRUE(b);
    const glm::vec3 p = b->transform()->position();
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    EXPECT_EQ(b->transform()->parent(), grid->transform());
  }
  // 16 columns and 14 rows at spacing 4. The far edges are one step shorter than the near ones,
  // because the indices run from -8 to 7 and from -7 to 6.
  EXPECT_EQ(glm::vec4(minX, maxX, minZ, maxZ), glm::vec4(10 - 32, 10 + 28, -30 - 28, -30 + 24));
  // Columns outer, rows inner; the names address the points from scripts.
  EXPECT_EQ(grid->Buttons[0]->transform()->position(), glm::vec3(-22.f, 0.f, -58.f));
  EXPECT_EQ(grid->Buttons[1]->transform()->position(), glm::vec3(-22.f, 0.f, -54.f));
  // A column has 14 points, so index 14 is the first point of the second column; in general the
  // index is column * 14 + row.
  EXPECT_EQ(grid->Buttons[14]->transform()->position(), glm::vec3(-18.f, 0.f, -58.f));
  EXPECT_EQ(GameObject::Find("FormationButtons/Point 223"), grid->Buttons[223].get());
}

// Indices run from minus half to one below half, with the half truncated. 17 columns give -8 to 7,
// so only 16 are built; 3 rows give -1 and 0; a setting of 1 or a negative one gives none.
TEST_F(FormationButtonsVisualsTest, GridSettingsGiveColumnsAndRowsByTruncatedHalves) {
  struct Case {
    int x, z, spacing;
    size_t count;
    float minX, maxX;
  } cases[] = {{17, 14, 4, 224, -32, 28}, {4, 3, 2, 4 * 2, -4, 2}, {1, 14, 4, 0, 0, 0}, {-6, 5, 4, 0, 0, 0}};
  for (const auto& c : cases) {
    grid->_buttonsX = c.x, grid->_buttonsZ = c.z, grid->buttonSpacing = c.spacing;
    // Called directly to avoid the delay. Each call has to replace the list: the second case
    // expects 8 points, not 224 + 8.
    grid->LateInit();
    ASSERT_EQ(grid->Buttons.size(), c.count) << c.x << "x" << c.z;
    if (!c.count) continue;
    EXPECT_EQ(grid->Buttons.front()->transform()->position().x - 10.f, c.minX);
    EXPECT_EQ(grid->Buttons.back()->transform()->position().x - 10.f, c.maxX);
  }
}

TEST_F(FormationButtonsVisualsTest, ATapOnAPointPlacesTheUnitThereUnlessTheScreenInterfaceIsOverIt) {
  GameModel::Gold = 100;
  RunUntilBuilt();
  GameObject* point = PointAt(10.f, -30.f);
  ASSERT_NE(point, nullptr);
  Tap(point->transform()->position());
  ASSERT_EQ(GameModel::PlayerTroops.size(), 1u);
  EXPECT_EQ(GameModel::PlayerTroops[0]->position(), point->transform()->position());
  EXPECT_FALSE(point->activeSelf());  // used up
  EXPECT_EQ(GameModel::Gold, 70);

  // A panel over the next point: the press goes to the panel, not through it.
  GameObject* other = PointAt(14.f, -30.f);
  const glm::vec3 s = camera->WorldToScreenPoint(other->transform()->position());
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* panel = GameObject::Create("Panel", canvas->transform())->AddComponent<RectTransform>();
  // With the anchors in the canvas corner and the pivot in the middle, the anchored position can
  // be the point's screen position, which centres the 40 unit square on the point.
  panel->anchorMin = panel->anchorMax = glm::vec2(0.f);
  panel->pivot = glm::vec2(0.5f);
  panel->anchoredPosition = glm::vec2(s);
  panel->sizeDelta = glm::vec2(40.f);
  panel->gameObject()->AddComponent<Image>();
  Tap(other->transform()->position());
  EXPECT_EQ(GameModel::PlayerTroops.size(), 1u);
  EXPECT_TRUE(other->activeSelf());
  // The same tap now works, which shows that the panel alone had stopped it; the remaining 70 gold
  // still pays for a second unit.
  panel->gameObject()->SetActive(false);
  Tap(other->transform()->position());
  EXPECT_EQ(GameModel::PlayerTroops.size(), 2u);
}

// Any one of the three open windows is enough to block a placement, both by touch and through
// Press; only the last case, with all of them closed, places a unit.
TEST_F(FormationButtonsVisualsTest, NoTapReachesAPointWhileTheConsentPanelOrTheNoticeWindowIsOpen) {
  GameModel::Gold = 1000;
  RunUntilBuilt();
  auto* policy = GameObject::Create("PrivacyPolicy")->AddComponent<PrivacyPolicy>();
  auto* notice = GameObject::Create("NotificationUI")->AddComponent<NotificationUI>();
  engine.Step();  // the controller starts (with nothing to hide yet) before the panels are handed to it
  PrivacyPolicy::Instance = policy;
  NotificationUI::Instance = notice;
  policy->_UI = GameObject::Create("ConsentPanel");
  policy->_startPolicy = GameObject::Create("StartPolicy");
  notice->_window = GameObject::Create("Window");
  struct Case {
    bool panel, overlay, window, placed;
  } cases[] = {
      {true, false, false, false}, {false, true, false, false}, {false, false, true, false}, {false, false, false, true}};
  int point = 100;
  for (const auto& c : cases) {
    policy->_UI->SetActive(c.panel);
    policy->_startPolicy->SetActive(c.overlay);
    notice->_window->SetActive(c.window);
    const size_t before = GameModel::PlayerTroops.size();
    // Every case takes a fresh point, so one used up or left over from an earlier case cannot
    // affect the result.
    GameObject* p = grid->Buttons[static_cast<size_t>(point++)].get();
    Tap(p->transform()->position());
    p->GetComponent<FormationButton>()->Press();  // the script's press has the same blockers
    EXPECT_EQ(GameModel::PlayerTroops.size() > before, c.placed) << c.panel << c.overlay << c.window;
  }
  // These statics were set by hand and point to objects of this test's engine, so they are cleared
  // before it goes.
  PrivacyPolicy::Instance = nullptr;
  NotificationUI::Instance = nullptr;
}

TEST_F(FormationButtonsVisualsTest, HiddenWithTheBattleAndEveryPointBackWhenUnitsAreCleared) {
  RunUntilBuilt();
  grid->Buttons[3]->SetActive(false);
  Object::Destroy(grid->Buttons[4].get());
  grid->HideButtons();
  EXPECT_FALSE(grid->gameObject()->activeSelf());
  // HideButtons switches off the grid object, not the single points, so a point is hidden through
  // its parent. RestartButtons then deals with the points' own state.
  EXPECT_FALSE(grid->Buttons[5]->activeInHierarchy());
  grid->gameObject()->SetActive(true);
  grid->RestartButtons();
  EXPECT_TRUE(grid->Buttons[3]->activeSelf());
  // The destroyed point leaves an empty slot in the list, so the indices of the others do not
  // shift.
  EXPECT_FALSE(grid->Buttons[4]);  // gone points are skipped
}

TEST_F(FormationButtonsVisualsTest, SceneryHidesThePointsOnAndBesideIt) {
  RunUntilBuilt();
  // Relative to the point at (10, 0, -30): hidden when nearer than 10 and nearer than 8 along z.
  struct Case {
    glm::vec3 offset;
    bool hidden;
  } cases[] = {
      {{3.f, 0.f, 8.f}, false},   // |dz| is not below 8
      {{6.f, 0.f, 7.9f}, true},   // distance about 9.9
      {{8.f, 0.f, 6.1f}, false},  // distance just over 10
      {{0.f, 0.f, 0.f}, true},
      {{0.f, 9.5f, 0.f}, true},   // height counts in the distance only
      {{0.f, 10.f, 0.f}, false},
  };
  for (const auto& c : cases) {
    // Brings back the points the previous rock hid. The old rocks stay in the scene but no longer
    // carry the component, so they do not hide them again.
    grid->RestartButtons();
    GameObject* scenery = GameObject::Create("Rock");
    scenery->transform()->SetPosition(glm::vec3(10.f, 0.f, -30.f) + c.offset);
    scenery->AddComponent<RemoveNearbyFormationButtons>();
    engine.Step();
    EXPECT_EQ(!PointAt(10.f, -30.f)->activeSelf(), c.hidden) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    engine.RunSeconds(0.15);
    EXPECT_EQ(scenery->GetComponent<RemoveNearbyFormationButtons>(), nullptr);  // it removes itself, not the rock
    EXPECT_TRUE(scenery->IsAlive());
  }
}

// The search is not repeated once the grid exists: a rock standing exactly on a point leaves it
// visible when it came first.
TEST_F(FormationButtonsVisualsTest, SceneryBeforeTheGridFindsNothingToHide) {
  GameObject* scenery = GameObject::Create("Rock");
  scenery->transform()->SetPosition(glm::vec3(10.f, 0.f, -30.f));
  scenery->AddComponent<RemoveNearbyFormationButtons>();
  RunUntilBuilt();
  EXPECT_TRUE(PointAt(10.f, -30.f)->activeSelf());
}

}  // namespace
}  // namespace tv
