#pragma once
// Forwards a notice text to the battle's notice window.
#include <string_view>

namespace tv {

struct NotificationIntegration {
  /// Logs "SHOW NOTIFICATION " + title + " |" + mainText and shows mainText alone in the notice window, when the
  /// scene has one; `buttonText` reaches nothing.
  static void ShowNotification(std::string_view title, std::string_view mainText, std::string_view buttonText);
};

}  // namespace tv
