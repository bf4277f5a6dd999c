/*
 * Writes the fixed caption at start and passes each press, with this button's mode, to the battle
 * controller; without a controller a press does nothing.
 */
#include "ui/PremiumModeButton.h"

#include "model/GameController.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(PremiumModeButton, Component) {
  t.Field("_mode", &PremiumModeButton::_mode);
  t.Field("_text", &PremiumModeButton::_text);
  t.Method("OnPress", &PremiumModeButton::OnPress);
}

void PremiumModeButton::Start() {
  if (Text* caption = _text.get()) caption->text = Caption;
}

void PremiumModeButton::OnPress() {
  if (GameController* c = GameController::Instance.get()) c->OnButtonPremiumMode(_mode);
}

}  // namespace tv
