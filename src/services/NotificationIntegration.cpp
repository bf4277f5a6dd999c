/*
 * Logs the notice before looking for the window, so a scene without a NotificationUI still leaves
 * a trace of it.
 */
#include "services/NotificationIntegration.h"

#include <string>

#include "platform/core/Log.h"
#include "ui/NotificationUI.h"

namespace tv {

void NotificationIntegration::ShowNotification(std::string_view title, std::string_view mainText, std::string_view) {
  Debug::Log("SHOW NOTIFICATION " + std::string(title) + " |" + std::string(mainText));
  if (NotificationUI* window = NotificationUI::Instance.get()) window->ShowNotification(std::string(mainText));
}

}  // namespace tv
