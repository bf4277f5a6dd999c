#pragma once
// Button: raises onClick when pressed and released over it, or when a script calls Press.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tv {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  /// Raises onClick if the button is active and interactable; otherwise logs a warning and does nothing.
  /// Reflected as "Press", so scene scripts and the runner can press it.
  void Press();
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace tv
