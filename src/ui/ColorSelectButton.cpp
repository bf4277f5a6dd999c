/*
 * Keeps one swatch's mark in step with the controller's SelectedColor. The event is static, so
 * subscribing on enable needs no controller to exist yet. A press only passes the index on; the
 * mark changes when the controller raises the event and Refresh runs.
 */
#include "ui/ColorSelectButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "ui/ColorSelectController.h"

namespace tv {

TV_COMPONENT(ColorSelectButton, Component) {
  t.Field("_index", &ColorSelectButton::_index);
  t.Field("_selectGraphic", &ColorSelectButton::_selectGraphic);
  t.Method("OnPress", &ColorSelectButton::OnPress);
  t.Method("Refresh", &ColorSelectButton::Refresh);
}

void ColorSelectButton::OnEnable() {
  subscription_ = ColorSelectController::OnColorSelected.Add(this, [this] { Refresh(); });
}

void ColorSelectButton::OnDisable() { ColorSelectController::OnColorSelected.Remove(subscription_); }

void ColorSelectButton::Start() { Invoke("Refresh", 0.01f); }  // once the controller has started

void ColorSelectButton::OnPress() {
  if (ColorSelectController* controller = ColorSelectController::Instance.get()) controller->OnSelectColor(_index);
}

// Without a controller the mark is hidden, whatever the index.
void ColorSelectButton::Refresh() {
  const ColorSelectController* controller = ColorSelectController::Instance.get();
  if (GameObject* mark = _selectGraphic.get()) mark->SetActive(controller && controller->SelectedColor == _index);
}

}  // namespace tv
