/*
 * Shows and hides a message window through its object's active flag, keeping it hidden from start
 * until the first message.
 */
#include "ui/NotificationWindow.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(NotificationWindow, Component) {
  t.Field("_window", &NotificationWindow::_window);
  t.Field("_notificationText", &NotificationWindow::_notificationText);
  t.Method("OnButtonOk", &NotificationWindow::OnButtonOk);
}

void NotificationWindow::Start() {
  Instance = this;
  if (GameObject* w = _window.get()) w->SetActive(false);
}

// The text is copied into strings of its own for the log and the label, so the caller's buffer
// need not outlive the call.
void NotificationWindow::ShowNotification(std::string_view text) {
  Debug::Log("NotificationWindow: " + std::string(text));
  if (GameObject* w = _window.get()) w->SetActive(true);
  if (Text* t = _notificationText.get()) t->text = std::string(text);
}

void NotificationWindow::OnButtonOk() {
  if (GameObject* w = _window.get()) w->SetActive(false);
}

}  // namespace tv
