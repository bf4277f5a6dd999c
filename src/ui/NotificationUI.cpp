/*
 * Shows one message at a time in a window and stops the game clock until the player confirms it; a
 * new message replaces the label's text.
 */
#include "ui/NotificationUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(NotificationUI, Component) {
  t.Field("_window", &NotificationUI::_window);
  t.Field("_text", &NotificationUI::_text);
  t.Method("OnButtonOk", &NotificationUI::OnButtonOk);
  t.Method("ShowNotification", &NotificationUI::ShowNotification);
}

void NotificationUI::Start() {
  Instance = this;
  if (GameObject* w = _window.get()) w->SetActive(false);
}

void NotificationUI::ShowNotification(const std::string& text) {
  // Returns before anything is touched, so a dropped notice changes neither the label nor the time
  // scale: 1.0 s is still dropped, 1.1 s is shown.
  if (Time::timeSinceLevelLoad() <= 1.f) return;
  if (Text* label = _text.get()) label->text = text;
  Time::SetTimeScale(0.f);
  if (GameObject* w = _window.get()) w->SetActive(true);
}

void NotificationUI::OnButtonOk() {
  Time::SetTimeScale(1.f);
  if (GameObject* w = _window.get()) w->SetActive(false);
}

bool NotificationUI::IsUIActive() const {
  const GameObject* w = _window.get();
  return w && w->activeSelf();
}

}  // namespace tv
