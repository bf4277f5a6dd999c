/*
 * Tracks pointer and selection state for a widget and turns it into a tint on a graphic. Pointer
 * handlers only set flags or select the object; currentSelectionState derives the state from them
 * on demand, and UpdateVisualState applies the matching colour. Enabling registers the widget with
 * the UI system, and disabling must undo that and clear the flags.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace tv {

void ColorBlock::ReflectFields(StructFields<ColorBlock>& f) {
  f.Field("normalColor", &ColorBlock::normalColor);
  f.Field("highlightedColor", &ColorBlock::highlightedColor);
  f.Field("pressedColor", &ColorBlock::pressedColor);
  f.Field("selectedColor", &ColorBlock::selectedColor);
  f.Field("disabledColor", &ColorBlock::disabledColor);
  f.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

TV_COMPONENT(Selectable, Component) {
  t.Field("interactable", &Selectable::interactable);
  t.Field("transition", &Selectable::transition);
  t.Field("colors", &Selectable::colors);
  t.Field("targetGraphic", &Selectable::targetGraphic);
  t.Method("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

SelectionState Selectable::currentSelectionState() const {
  // The order of the tests is the priority. A press also selects, so after release the widget
  // shows Selected rather than Highlighted, even with the pointer still over it.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  const UiSystem* ui = UiSystem::Get();
  if (ui && ui->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (UiSystem* ui = UiSystem::Get()) ui->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  if (UiSystem* ui = UiSystem::Get()) ui->Register(this);
  // This is a virtual call: a derived widget's override runs here, before the rest of its own
  // OnEnable.
  UpdateVisualState();
}

void Selectable::OnDisable() {
  if (UiSystem* ui = UiSystem::Get()) ui->Unregister(this);
  // A release or exit missed while disabled would otherwise leave the widget looking pressed or
  // hovered when it is enabled again.
  isPointerDown_ = isPointerInside_ = false;
  if (Graphic* g = targetGraphic.get(); g && transition == SelectableTransition::ColorTint)
    g->SetCanvasColor(colors.normalColor * colors.colorMultiplier);
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  isPointerDown_ = true;
  Select();
}

// There is no IsInteractable check here, so a press still ends if the widget became
// non-interactable while held.
void Selectable::OnPointerUp(const PointerEventData&) { isPointerDown_ = false; }
void Selectable::OnPointerEnter(const PointerEventData&) { isPointerInside_ = true; }
void Selectable::OnPointerExit(const PointerEventData&) { isPointerInside_ = false; }

void Selectable::UpdateVisualState() {
  Graphic* g = targetGraphic.get();
  // With transition None the canvas colour is left as it is, including a tint set earlier.
  if (!g || transition != SelectableTransition::ColorTint) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  g->SetCanvasColor(c * colors.colorMultiplier);
}

}  // namespace tv
