/*
 * Checks that the Attack and Defend buttons are drawn from the current tactic in GameModel, and
 * that pressing one changes that tactic. A press runs the bound listener, the component gives the
 * order to the model, and the look of both buttons follows. An order given through the model
 * directly must have the same effect. The fixture wires the parts by hand and makes Defend the
 * starting order.
 */
#include "ui/UnitActionsButtons.h"

#include <memory>

#include <gtest/gtest.h>

#include "campaign/LocationInfo.h"
#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace tv {
namespace {

const Color kSelected(1.f, 0.8f, 0.2f, 1.f);
const Color kSelectable(0.5f, 0.5f, 0.5f, 1.f);

class UnitActionsButtonsTest : public testing::Test {
 protected:
  UnitActionsButtonsTest() {
    // Both values are static and could still hold what an earlier test left, so they are set
    // before the component is created.
    GameModel::PlayerTactic = TacticTypes::Defend;
    GameModel::LocationInfo = nullptr;
    buttons = GameObject::Create("UnitActions")->AddComponent<UnitActionsButtons>();
    buttons->_colorSelected = kSelected;
    buttons->_colorSelectable = kSelectable;
    GameObject* attack = GameObject::Create("Attack");
    GameObject* defend = GameObject::Create("Defend");
    buttons->_imageAttack = attack->AddComponent<Image>();
    buttons->_buttonAttack = attack->AddComponent<Button>();
    buttons->_imageDefense = defend->AddComponent<Image>();
    buttons->_buttonDefnse = defend->AddComponent<Button>();
    buttons->_circleAttack = GameObject::Create("AttackRing");
    buttons->_circleDefense = GameObject::Create("DefendRing");
    buttons->_showUnitActionsBackground = GameObject::Create("Backdrop");
  }
  // The backdrop test fills this static pointer, which would otherwise carry over into later
  // tests.
  ~UnitActionsButtonsTest() override { GameModel::LocationInfo = nullptr; }

  // Attack drawn selected: ring, colour and disabled button; Defend the other way round.
  void ExpectAttackSelected(bool attack) {
    // One flag decides all six checks, so the two sides must be opposite in every detail. The
    // selected side is the one whose button is disabled.
    EXPECT_EQ(buttons->_circleAttack->activeSelf(), attack);
    EXPECT_EQ(buttons->_circleDefense->activeSelf(), !attack);
    EXPECT_EQ(buttons->_imageAttack->color, attack ? kSelected : kSelectable);
    EXPECT_EQ(buttons->_imageDefense->color, attack ? kSelectable : kSelected);
    EXPECT_EQ(buttons->_buttonAttack->enabled(), !attack);
    EXPECT_EQ(buttons->_buttonDefnse->enabled(), attack);
  }

  Engine engine;
  UnitActionsButtons* buttons = nullptr;
};

TEST_F(UnitActionsButtonsTest, TheActiveOrderIsDrawnSelectedAndCannotBePressedAgain) {
  // As the scene binds them.
  buttons->_buttonAttack->onClick.AddListener([this] { buttons->OnSelectAttack(); });
  buttons->_buttonDefnse->onClick.AddListener([this] { buttons->OnSelectDefense(); });
  engine.Step();
  ExpectAttackSelected(false);
  int attacks = 0;
  // Counting the event tells one order from two, which the tactic alone could not show.
  GameModel::OnPlayerAttackStart.Add(buttons, [&] { ++attacks; });
  buttons->_buttonAttack->Press();
  EXPECT_EQ(GameModel::PlayerTactic, TacticTypes::Attack);
  ExpectAttackSelected(true);
  LogCapture quiet;
  buttons->_buttonAttack->Press();  // disabled: the order is not raised twice
  EXPECT_EQ(attacks, 1);
  buttons->_buttonDefnse->Press();
  EXPECT_EQ(GameModel::PlayerTactic, TacticTypes::Defend);
  ExpectAttackSelected(false);
}

TEST_F(UnitActionsButtonsTest, TheButtonsFollowTheOrderTheBattleStartGives) {
  engine.Step();
  // No button is pressed and no frame runs before the check, so the drawing has to follow the
  // model's call at once.
  GameModel::OnPlayerSelectAttackInvoke();
  ExpectAttackSelected(true);
}

TEST_F(UnitActionsButtonsTest, TheDarkBackdropShowsOnlyWhenTheLocationAsksForIt) {
  struct Case {
    // A missing location counts as not asking for the backdrop.
    bool hasLocation, asks, shown;
  } cases[] = {{false, false, false}, {true, false, false}, {true, true, true}};
  for (const auto& c : cases) {
    GameModel::LocationInfo = nullptr;
    if (c.hasLocation) {
      GameModel::LocationInfo = std::make_shared<LocationInfo>("1_3", 15, 0, 15, 2, "Mission", 6, 300, c.asks);
    }
    // A new component is made after the location is set, so that its first frame sees it. Only the
    // backdrop is wired, so it also has to start with its other parts empty.
    auto* b = GameObject::Create("More")->AddComponent<UnitActionsButtons>();
    b->_showUnitActionsBackground = GameObject::Create("Backdrop");
    engine.Step();
    EXPECT_EQ(b->_showUnitActionsBackground->activeSelf(), c.shown) << c.hasLocation << c.asks;
  }
}

}  // namespace
}  // namespace tv
