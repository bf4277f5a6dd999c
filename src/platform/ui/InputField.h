#pragma once
// InputField: a one-line text box the player types into. A click (or Select) focuses it; typed text goes in at the
// end, Backspace takes the last character off, Return or Escape ends the edit (raising onEndEdit). Its text child
// shows the text, with a blinking caret while focused.
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tv {

class Text;

/// What may be typed: anything, or digits only.
enum class InputValidation { None, Integer };
TV_UI_NAMED_ENUM(InputValidation, std::string_view("None"), std::string_view("Integer"));

class InputField : public Selectable, public IPointerClickHandler {
 public:
  /// UTF-8.
  std::string text;
  /// The label that shows the text; empty: the first Text below this object.
  Handle<Text> textComponent;
  /// Characters at most (0: no limit beyond 256 bytes).
  int characterLimit = 0;
  InputValidation validation = InputValidation::None;
  /// Raised when an edit ends (Return, Escape, or the focus moving elsewhere).
  UiEvent<> onEndEdit;

  bool isFocused() const;
  /// Focuses it (reflected as "ActivateInputField").
  void ActivateInputField();
  void DeactivateInputField();

  void Awake() override;
  void Update() override;
  void OnPointerClick(const PointerEventData& e) override;
  void UpdateVisualState() override;

 private:
  bool wasFocused_ = false;
};

}  // namespace tv
