/*
 * Edits a string from the frame's typed characters while the object is the selected one, and shows
 * it through a separate label. Focus is not stored here: it is the UI's current selection, and
 * Update compares it with the previous frame's state to notice when an edit has ended.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(InputField, Selectable) {
  t.Field("text", &InputField::text);
  t.Field("textComponent", &InputField::textComponent);
  t.Field("characterLimit", &InputField::characterLimit);
  t.Field("validation", &InputField::validation);
  t.Field("onEndEdit", &InputField::onEndEdit);
  t.Method("ActivateInputField", &InputField::ActivateInputField);
  t.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

namespace {
constexpr size_t kMaxBytes = 256;

size_t Characters(const std::string& s) {
  size_t n = 0;
  // Counts the bytes that are not UTF-8 continuations (10xxxxxx), so the two bytes C3 A9 count as
  // one character.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
// Strips trailing continuation bytes and then the lead byte, so a multi-byte character goes as a
// whole; an empty string stays empty.
void PopCharacter(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}
}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  if (!textComponent) textComponent = GetComponentInChildren<Text>(true);
}

bool InputField::isFocused() const { return EventSystem::currentSelectedGameObject() == gameObject(); }

void InputField::ActivateInputField() {
  if (isActiveAndEnabled() && IsInteractable()) Select();
}

void InputField::DeactivateInputField() {
  if (isFocused()) EventSystem::SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  const bool focused = isFocused() && IsInteractable();
  if (!focused) {
    // Covers focus moving elsewhere and the field ceasing to be interactable in mid-edit.
    if (wasFocused_) onEndEdit.Invoke();
    wasFocused_ = false;
    return;
  }
  wasFocused_ = true;
  // Typed characters, one at a time so the limit and the validation hold for each.
  const std::string& typed = Input::inputString();
  for (size_t i = 0; i < typed.size();) {
    size_t len = 1;
    const auto lead = static_cast<unsigned char>(typed[i]);
    if (lead >= 0xF0) len = 4;
    else if (lead >= 0xE0) len = 3;
    else if (lead >= 0xC0) len = 2;
    // The lead byte gives the length, and substr stops at the end of the string if the sequence is
    // cut short. The index advances before the checks, so a refused character is skipped and the
    // loop goes on.
    const std::string ch = typed.substr(i, len);
    i += len;
    if (validation == InputValidation::Integer && !(ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9')) continue;
    if (characterLimit > 0 && Characters(text) >= static_cast<size_t>(characterLimit)) continue;
    // The byte cap holds whatever the character limit: at 255 bytes a two-byte character is
    // refused whole.
    if (text.size() + ch.size() > kMaxBytes) continue;
    text += ch;
  }
  if (Input::GetKeyDown(KeyCode::Backspace)) PopCharacter(text);
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
    // Cleared here so that the next Update doesn't see a lost focus and raise onEndEdit a second
    // time.
    wasFocused_ = false;
    onEndEdit.Invoke();
  }
}

void InputField::UpdateVisualState() {
  Selectable::UpdateVisualState();
  Text* label = textComponent.get();
  if (!label) return;
  const bool caret = isFocused() && std::fmod(Time::unscaledTime(), 1.0f) < 0.5f;  // blinks on unscaled time
  // The caret goes only into the label and never into the edited string.
  label->text = caret ? text + "|" : text;
}

}  // namespace tv
