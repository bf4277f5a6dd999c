// The unit shop of the set-up panel: the unit buttons and the bar that locks them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"
#include "model/CharacterManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonSelectCharacter.h"
#include "ui/UnitsSelectUI.h"

namespace tv {
namespace {

// The three colours differ from one another, so comparing a colour is enough to tell which state
// was drawn.
const Color kSelectedText(1.f, 0.9f, 0.3f, 1.f);
const Color kUnselectedText(0.9f, 0.9f, 0.9f, 1.f);
const Color kDim(1.f, 1.f, 1.f, 0.3f);

// Gives each test a character manager with ten priced troops and a way to build shop buttons.
// Buttons and manager meet through the troop index: a button shows the price of its index and
// selects that index when pressed.
class UnitButtonsTest : public testing::Test {
 protected:
  UnitButtonsTest() {
    // The model is static, so it is reset here and again in the destructor.
    test::ResetBattleModel();
    GameObject::Create("gold warning");
    manager = GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    // Position in the list is the unit index, so unit 0 costs 7 and unit 1 costs 30. Valid indexes
    // run from 0 to 9.
    for (int price : {7, 30, 50, 70, 80, 100, 110, 120, 200, 300}) manager->troops.push_back(Troop{{}, price, "", {}, 1.f});
  }
  ~UnitButtonsTest() override { test::ResetBattleModel(); }

  // A unit button as the scene builds it: body image and button, the two frames, a price with its coin, a name.
  ButtonSelectCharacter* MakeButton(int index, int neededLevel, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create("Unit" + std::to_string(index), parent ? parent->transform() : nullptr);
    go->SetActive(false);  // woken once set up, as the scene loader does
    go->AddComponent<Image>();
    go->AddComponent<Button>();
    auto* b = go->AddComponent<ButtonSelectCharacter>();
    b->index = index;
    b->_neededLevel = neededLevel;
    b->_textColorSelected = kSelectedText;
    b->_textColorUnSelected = kUnselectedText;
    b->_unitSelectedSquare = GameObject::Create("Selected", go->transform())->AddComponent<Image>();
    b->_unitUnSelectedSquare = GameObject::Create("Unselected", go->transform())->AddComponent<Image>();
    GameObject* price = GameObject::Create("Price", go->transform());
    b->_priceText = price->AddComponent<Text>();
    // The coin must stay the first child of the price, because a test reaches it with GetChild(0).
    GameObject::Create("Coin", price->transform())->AddComponent<Image>();
    b->_nameText = GameObject::Create("Name", go->transform())->AddComponent<Text>();
    go->SetActive(true);
    return b;
  }
  // All four marks must agree. A half-drawn button is neither selected nor unselected, so the
  // tests ask for the state they expect instead of negating the other one.
  static bool DrawnSelected(const ButtonSelectCharacter* b) {
    return b->_unitSelectedSquare->gameObject()->activeSelf() && !b->_unitUnSelectedSquare->gameObject()->activeSelf() &&
           b->_priceText->color == kSelectedText && b->_nameText->color == kSelectedText;
  }
  static bool DrawnUnselected(const ButtonSelectCharacter* b) {
    return !b->_unitSelectedSquare->gameObject()->activeSelf() && b->_unitUnSelectedSquare->gameObject()->activeSelf() &&
           b->_priceText->color == kUnselectedText && b->_nameText->color == kUnselectedText;
  }

  Engine engine;
  LogCapture log;
  CharacterManager* manager = nullptr;
};

TEST_F(UnitButtonsTest, AButtonBelowItsLevelIsGreyedAndMoreThanFiveLevelsAwayHidden) {
  // The button needs level 8. Level 2 is six short, so it is hidden; level 3 is exactly five
  // short, so it stays visible but greyed; level 8 itself is enough.
  struct Case {
    int level;
    bool greyed, shown;
  } cases[] = {{2, true, false}, {3, true, true}, {7, true, true}, {8, false, true}, {12, false, true}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt("LEVEL", c.level);
    ButtonSelectCharacter* b = MakeButton(1, 8);
    // Short enough to look before the late enable, which must have run by 0.15 s. Greying is
    // expected already, hiding is not.
    engine.RunSeconds(0.05);
    EXPECT_TRUE(b->gameObject()->activeSelf()) << c.level;  // hidden only once the late enable ran
    EXPECT_EQ(b->GetComponent<Button>()->interactable, !c.greyed) << c.level;
    EXPECT_EQ(b->GetComponent<Image>()->color == kDim, c.greyed) << c.level;
    EXPECT_EQ(b->_unitSelectedSquare->color == kDim, c.greyed) << c.level;
    EXPECT_EQ(b->_priceText->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->color == kDim,
              c.greyed) << c.level;
    engine.RunSeconds(0.1);
    EXPECT_EQ(b->gameObject()->activeSelf(), c.shown) << c.level;
  }
}

TEST_F(UnitButtonsTest, PriceShowsTwoAndAHalfTimesAndTheSelectedButtonIsMarked) {
  PlayerPrefs::SetInt("LEVEL", 3);
  ButtonSelectCharacter* first = MakeButton(0, 0);
  ButtonSelectCharacter* second = MakeButton(1, 0);
  ButtonSelectCharacter* far = MakeButton(42, 0);  // an index the troop list lacks: price 0, logged
  engine.RunSeconds(0.2);
  EXPECT_EQ(first->_priceText->text, "17");  // 7 × 2.5 = 17.5, cut towards zero
  EXPECT_EQ(second->_priceText->text, "75");
  EXPECT_EQ(far->_priceText->text, "0");
  EXPECT_TRUE(DrawnSelected(first));  // the manager starts on unit 0
  EXPECT_TRUE(DrawnUnselected(second));

  // No frame runs between the press and the checks, so both buttons have to be redrawn within the
  // call.
  second->OnPress();
  EXPECT_EQ(manager->SelectedUnit(), 1);
  EXPECT_TRUE(log.Contains("index = 1"));
  EXPECT_TRUE(DrawnUnselected(first));
  EXPECT_TRUE(DrawnSelected(second));

  // A disabled button stops following the selection; enabled again it catches up after its late enable.
  first->gameObject()->SetActive(false);
  // Called directly, the press works even on an inactive object and makes unit 0 the selected one.
  first->OnPress();
  second->gameObject()->SetActive(false);
  // Switching off and on starts a new late enable. Once it has run, the button finds unit 0
  // selected and draws itself unselected.
  second->gameObject()->SetActive(true);
  engine.RunSeconds(0.2);
  EXPECT_TRUE(DrawnUnselected(second));
  // The change reaches the active button at once but not the inactive one, so for now both look
  // selected.
  manager->OnSelectUnit(1);
  EXPECT_TRUE(DrawnSelected(second));
  EXPECT_TRUE(DrawnSelected(first));  // still as it was drawn when switched off
}

TEST_F(UnitButtonsTest, TheBarLocksButtonsBelowTheirUnlockLevelAndHidesTheLastTwoBelowLevelTen) {
  // A button is locked while the level is below its entry. At level 3, entries 5, 4, 10, 12 and 6
  // lock buttons 2, 3, 4, 6 and 7, while the two entries of 3 are just met.
  const std::vector<int> unlock = {0, 3, 5, 4, 10, 3, 12, 6, 0, 0};
  struct Case {
    int level;
    std::vector<bool> locked;
    std::vector<bool> shown;
  } cases[] = {
      {3, {0, 0, 1, 1, 1, 0, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {9, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},   // 8 and 9 hidden though unlocked
      {10, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    PlayerPrefs::SetInt("LEVEL", c.level);
    GameObject* barObject = GameObject::Create("UnitsSelect");
    auto* bar = barObject->AddComponent<UnitsSelectUI>();
    bar->_lockedSprite = "Locked";
    bar->_unitUnlockLevel = unlock;
    std::vector<ButtonSelectCharacter*> buttons;
    for (int j = 0; j < 10; ++j) {
      // A needed level of 0 keeps the button's own greying out of the way, so a lock can only come
      // from the bar.
      buttons.push_back(MakeButton(j, 0, barObject));
      buttons.back()->gameObject()->SetActive(j % 2 == 0);  // the bar shows every unlocked button
      // The bar matches buttons to unlock levels by position, so both lists must keep the same
      // order.
      bar->_unitsButtons.emplace_back(buttons.back()->gameObject());
    }
    engine.Step();
    // Bars from earlier rounds still exist, so Instance has to point at the newest one.
    EXPECT_EQ(UnitsSelectUI::Instance.get(), bar);
    for (int j = 0; j < 10; ++j) {
      GameObject* go = buttons[j]->gameObject();
      SCOPED_TRACE("level " + std::to_string(c.level) + " button " + std::to_string(j));
      const bool locked = c.locked[j];
      // A locked button loses its Button component altogether, whereas a button below its own
      // needed level keeps it and is only made non-interactable.
      EXPECT_EQ(go->GetComponent<Button>() == nullptr, locked);
      EXPECT_EQ(go->GetComponent<Image>()->sprite == "Locked", locked);
      if (locked) EXPECT_EQ(go->GetComponent<Image>()->color, Color(1.f, 1.f, 1.f, 0.5f));
      EXPECT_EQ(buttons[j]->_priceText->gameObject()->activeSelf(), !locked);
      // A locked button that the table lists as shown is not checked here. The odd ones were
      // created inactive, and the test does not require the bar to wake them.
      if (!locked || !c.shown[j]) EXPECT_EQ(go->activeSelf(), c.shown[j]);
    }
  }
}

TEST_F(UnitButtonsTest, DisableAllSelectUIHidesTheSelectObjects) {
  auto* bar = GameObject::Create("UnitsSelect")->AddComponent<UnitsSelectUI>();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  // The empty entry checks that the loop over the list copes with a missing object.
  bar->_unitsSelect = {a, b, nullptr};
  bar->DisableAllSelectUI();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
}

}  // namespace
}  // namespace tv
