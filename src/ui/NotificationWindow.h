#pragma once
// NotificationWindow: the campaign map's message window (the zone-unlocked message). It does not pause the game;
// its button hides it. The notice also reaches the log, so headless runs show it.
#include <string_view>

#include "platform/core/Component.h"

namespace tv {

class Text;

class NotificationWindow : public Component {
 public:
  /// The window of the current map scene, set when it starts.
  static inline Handle<NotificationWindow> Instance;
  /// The window object; may be absent.
  Handle<GameObject> _window;
  /// Its label; may be absent.
  Handle<Text> _notificationText;

  /// Shows the window, then sets its label to `text`.
  void ShowNotification(std::string_view text);
  /// Bound to the window's button.
  void OnButtonOk();

 protected:
  void Start() override;
};

}  // namespace tv
