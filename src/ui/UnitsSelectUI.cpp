/*
 * Sets up the unit bar once, in Start: buttons and unlock levels are paired by index, each button
 * is locked or shown, and a last pass hides the late ones. The level is read only there, so a
 * later gain changes nothing until the next Start.
 */
#include "ui/UnitsSelectUI.h"

#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/ButtonSelectCharacter.h"

namespace tv {

TV_COMPONENT(UnitsSelectUI, Component) {
  t.Field("_unitsSelect", &UnitsSelectUI::_unitsSelect);
  t.Field("_unitsButtons", &UnitsSelectUI::_unitsButtons);
  t.Field("_lockedSprite", &UnitsSelectUI::_lockedSprite);
  t.Field("_unitUnlockLevel", &UnitsSelectUI::_unitUnlockLevel);
  t.Method("DisableAllSelectUI", &UnitsSelectUI::DisableAllSelectUI);
}

void UnitsSelectUI::Start() {
  Instance = this;
  const int level = GameModel::Level();
  if (_unitUnlockLevel.size() != _unitsButtons.size())
    Debug::LogWarning("UnitsSelectUI: " + std::to_string(_unitsButtons.size()) + " buttons but " +
                      std::to_string(_unitUnlockLevel.size()) + " unlock levels; buttons without one stay unlocked");
  for (size_t j = 0; j < _unitsButtons.size(); ++j) {
    GameObject* go = _unitsButtons[j].get();
    if (!go) continue;
    // An unlock level of 5 locks the button at level 4 and opens it at 5. A locked button keeps
    // the active state it had.
    if (j < _unitUnlockLevel.size() && level < _unitUnlockLevel[j]) {
      if (auto* button = go->GetComponent<Button>()) Object::Destroy(button);  // it can no longer be pressed
      if (auto* image = go->GetComponent<Image>()) {
        image->sprite = _lockedSprite;
        image->color = Color(1.f, 1.f, 1.f, 0.5f);
      }
      if (auto* select = go->GetComponent<ButtonSelectCharacter>()) select->DisablePrice();
    } else {
      go->SetActive(true);
    }
  }
  // Has to follow the loop, which activates unlocked buttons: at level 7, button 8 with unlock
  // level 6 is switched on there and hidden here.
  if (level < HiddenBelowLevel)
    for (size_t j = LateButtonsFrom; j < LateButtonsFrom + LateButtonsCount && j < _unitsButtons.size(); ++j)
      if (GameObject* go = _unitsButtons[j].get()) go->SetActive(false);
}

void UnitsSelectUI::DisableAllSelectUI() {
  for (const auto& h : _unitsSelect)
    if (GameObject* go = h.get()) go->SetActive(false);
}

}  // namespace tv
