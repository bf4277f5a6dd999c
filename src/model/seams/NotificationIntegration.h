#pragma once
// Stand-in for the notice forwarder until it is built: the notice reaches the log, and its main text the battle's
// notice window when the scene has one.
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "ui/NotificationUI.h"

namespace tv {

struct NotificationIntegration {
  static void ShowNotification(std::string_view title, std::string_view mainText, std::string_view buttonText) {
    Debug::Log("SHOW NOTIFICATION " + std::string(title) + " |" + std::string(mainText));
    if (NotificationUI* ui = NotificationUI::Instance.get()) ui->ShowNotification(std::string(mainText));
  }
};

}  // namespace tv
