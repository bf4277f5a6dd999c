/*
 * Drives one unit button along two delayed paths: Start leads to Init, which writes the price, and
 * OnEnable leads to LateEnable, which subscribes to the manager's selection event. Both end in
 * Refresh, which compares the manager's selected unit with this index and lets DrawSelected switch
 * the frames and text colours. A press draws the button selected and then hands the index to the
 * manager. subscription_ carries the event token between enabling and disabling, 0 meaning that
 * there is none.
 */
#include "ui/ButtonSelectCharacter.h"

#include <cstdint>
#include <string>

#include "model/CharacterManager.h"
#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BattleScreenTexts.h"

namespace tv {

TV_COMPONENT(ButtonSelectCharacter, Component) {
  t.Field("_unitSelectedSquare", &ButtonSelectCharacter::_unitSelectedSquare);
  t.Field("_unitUnSelectedSquare", &ButtonSelectCharacter::_unitUnSelectedSquare);
  t.Field("index", &ButtonSelectCharacter::index);
  t.Field("_priceText", &ButtonSelectCharacter::_priceText);
  t.Field("_nameText", &ButtonSelectCharacter::_nameText);
  t.Field("_textColorSelected", &ButtonSelectCharacter::_textColorSelected);
  t.Field("_textColorUnSelected", &ButtonSelectCharacter::_textColorUnSelected);
  t.Field("_neededLevel", &ButtonSelectCharacter::_neededLevel);
  t.Method("OnPress", &ButtonSelectCharacter::OnPress);
  t.Method("DisablePrice", &ButtonSelectCharacter::DisablePrice);
  t.Method("Init", &ButtonSelectCharacter::Init);
  t.Method("LateEnable", &ButtonSelectCharacter::LateEnable);
}

// The placement manager starts within the first frame; the short delays let it come up first.
void ButtonSelectCharacter::Start() { Invoke("Init", 0.01f); }

// The label gets the converted price, not the stored one: a unit price of 101 is written as 252.
// Without a manager the label reads 0.
void ButtonSelectCharacter::Init() {
  if (Text* price = _priceText.get()) {
    const CharacterManager* manager = CharacterManager::Instance.get();
    price->text = std::to_string(BattleScreenTexts::ShownPrice(manager ? manager->GetUnitPrice(index) : 0));
  }
  Refresh();
}

// Locking is decided here, at the moment of enabling, while hiding waits for LateEnable. A level
// equal to _neededLevel counts as reached.
void ButtonSelectCharacter::OnEnable() {
  if (GameModel::Level() < _neededLevel) {
    if (auto* button = GetComponent<Button>()) button->interactable = false;
    const Color locked(1.f, 1.f, 1.f, LockedAlpha);
    for (Image* image : GetComponentsInChildren<Image>(true)) image->color = locked;
    for (Text* label : GetComponentsInChildren<Text>(true)) label->color = locked;
  }
  Invoke("LateEnable", 0.1f);
}

void ButtonSelectCharacter::LateEnable() {
  if (!isActiveAndEnabled()) return;  // switched off again before the delay ran out
  // Quick off-and-on switching can leave more than one delayed call pending. Dropping the old
  // token first keeps the button at one subscription; overwriting it would leave a callback that
  // could no longer be removed.
  Unsubscribe();
  if (CharacterManager* manager = CharacterManager::Instance.get())
    subscription_ = manager->UnitSelectAction.Add(this, [this] { Refresh(); });
  Refresh();
  // With _neededLevel 10, level 4 gives 9 and hides the button, while level 5 gives 10 and leaves
  // it shown but greyed. The sum is made in 64 bits so that a very large level cannot overflow
  // int.
  if (std::int64_t{GameModel::Level()} + ShownLevelsAhead < _neededLevel) gameObject()->SetActive(false);
}

void ButtonSelectCharacter::OnDisable() { Unsubscribe(); }

// Can be called repeatedly, since a zero token returns at once. The token is cleared even when the
// manager is already gone, so it is not used on a later manager.
void ButtonSelectCharacter::Unsubscribe() {
  if (subscription_ == 0) return;
  if (CharacterManager* manager = CharacterManager::Instance.get()) manager->UnitSelectAction.Remove(subscription_);
  subscription_ = 0;
}

void ButtonSelectCharacter::OnPress() {
  Debug::Log("index = " + std::to_string(index));
  // Drawn before the manager is told, so the press shows even when no manager exists.
  DrawSelected(true);
  if (CharacterManager* manager = CharacterManager::Instance.get()) manager->OnSelectUnit(index);
}

void ButtonSelectCharacter::DisablePrice() {
  if (Text* price = _priceText.get()) price->gameObject()->SetActive(false);
}

void ButtonSelectCharacter::Refresh() {
  // With no manager the button is drawn unselected, even for index 0.
  const CharacterManager* manager = CharacterManager::Instance.get();
  DrawSelected(manager && manager->SelectedUnit() == index);
}

void ButtonSelectCharacter::DrawSelected(bool selected) {
  if (Image* on = _unitSelectedSquare.get()) on->gameObject()->SetActive(selected);
  if (Image* off = _unitUnSelectedSquare.get()) off->gameObject()->SetActive(!selected);
  const Color& color = selected ? _textColorSelected : _textColorUnSelected;
  if (Text* price = _priceText.get()) price->color = color;
  if (Text* name = _nameText.get()) name->color = color;
}

}  // namespace tv
