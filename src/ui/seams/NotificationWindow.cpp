/*
 * Registers the window, its label and the button handler by name; the behaviour itself is inline
 * in the class.
 */
#include "ui/seams/NotificationWindow.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(NotificationWindow, Component) {
  t.Field("_window", &NotificationWindow::_window);
  t.Field("_notificationText", &NotificationWindow::_notificationText);
  t.Method("OnButtonOk", &NotificationWindow::OnButtonOk);
}

}  // namespace tv
