#pragma once
// Stand-in for the notice forwarder until it is built: the notice reaches the log only.
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace tv {

struct NotificationIntegration {
  static void ShowNotification(std::string_view title, std::string_view mainText, std::string_view buttonText) {
    Debug::Log("SHOW NOTIFICATION " + std::string(title) + " |" + std::string(mainText));
  }
};

}  // namespace tv
