/*
 * Raises onClick from a script's Press or a pointer click, under the same two conditions.
 */
#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(Button, Selectable) {
  t.Field("onClick", &Button::onClick);
  t.Method("Press", &Button::Press);
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) {
    Debug::LogWarning("Button.Press: " + name() + " is inactive or not interactable; not pressed");
    return;
  }
  onClick.Invoke();
}

// Unlike Press, a refused click is silent.
void Button::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace tv
