/*
 * Mirrors GameModel::PlayerTactic in a pair of buttons. A press goes to the model, and the look is
 * then read back from the model rather than from the button pressed. Orders given elsewhere
 * therefore show up the same way, through the subscription that Start takes and OnDestroy gives
 * back.
 */
#include "ui/UnitActionsButtons.h"

#include "campaign/LocationInfo.h"
#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace tv {

namespace {
void PlayButtonSound() {
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayButtonSound();
}
}  // namespace

TV_COMPONENT(UnitActionsButtons, Component) {
  t.Field("_colorSelected", &UnitActionsButtons::_colorSelected);
  t.Field("_colorSelectable", &UnitActionsButtons::_colorSelectable);
  t.Field("_imageAttack", &UnitActionsButtons::_imageAttack);
  t.Field("_imageDefense", &UnitActionsButtons::_imageDefense);
  t.Field("_buttonAttack", &UnitActionsButtons::_buttonAttack);
  t.Field("_buttonDefnse", &UnitActionsButtons::_buttonDefnse);
  t.Field("_circleAttack", &UnitActionsButtons::_circleAttack);
  t.Field("_circleDefense", &UnitActionsButtons::_circleDefense);
  t.Field("_showUnitActionsBackground", &UnitActionsButtons::_showUnitActionsBackground);
  t.Method("OnSelectAttack", &UnitActionsButtons::OnSelectAttack);
  t.Method("OnSelectDefense", &UnitActionsButtons::OnSelectDefense);
  t.Method("UpdateButtons", &UnitActionsButtons::UpdateButtons);
}

void UnitActionsButtons::Start() {
  // A battle without a location counts as not dark, so the backdrop is hidden.
  const bool dark = GameModel::LocationInfo && GameModel::LocationInfo->ShowUnitActionsDarkBackground();
  if (GameObject* backdrop = _showUnitActionsBackground.get()) backdrop->SetActive(dark);
  // The battle start orders the attack itself; the buttons follow every change of the order, not only their own.
  GameModel::OnPlayerTacticChange.Add(this, [this] { UpdateButtons(); });
  // The subscription reports only later changes, so the order already standing has to be drawn
  // here.
  UpdateButtons();
}

// The handler captures this component and must not outlive it.
void UnitActionsButtons::OnDestroy() { GameModel::OnPlayerTacticChange.RemoveAll(this); }

void UnitActionsButtons::OnSelectAttack() {
  PlayButtonSound();
  GameModel::OnPlayerSelectAttackInvoke();
  // Redraws without relying on the change event; if that has already redrawn the buttons, the same
  // values are just set again.
  UpdateButtons();
}

void UnitActionsButtons::OnSelectDefense() {
  PlayButtonSound();
  GameModel::OnPlayerSelectDefenseInvoke();
  UpdateButtons();
}

void UnitActionsButtons::UpdateButtons() {
  // Any tactic other than Attack is drawn as defence, so one button is always selected and the
  // other pressable.
  const bool attack = GameModel::PlayerTactic == TacticTypes::Attack;
  SetButton(attack, _imageAttack.get(), _buttonAttack.get(), _circleAttack.get());
  SetButton(!attack, _imageDefense.get(), _buttonDefnse.get(), _circleDefense.get());
}

void UnitActionsButtons::SetButton(bool isSelected, Image* buttonImage, Button* button, GameObject* ring) {
  if (ring) ring->SetActive(isSelected);
  if (buttonImage) buttonImage->color = isSelected ? _colorSelected : _colorSelectable;
  if (button) button->SetEnabled(!isSelected);
}

}  // namespace tv
