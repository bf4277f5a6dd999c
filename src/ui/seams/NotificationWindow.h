#pragma once
// Stand-in for the campaign map's notice window until it is built: the notice reaches the log, and the window and
// label set in the scene (if any) show it; the game does not pause.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace tv {

class NotificationWindow : public Component {
 public:
  static inline Handle<NotificationWindow> Instance;
  /// The window object; may be absent.
  Handle<GameObject> _window;
  /// Its label; may be absent.
  Handle<Text> _notificationText;

  void ShowNotification(std::string_view text) {
    Debug::Log("NotificationWindow: " + std::string(text));
    if (GameObject* w = _window.get()) w->SetActive(true);
    if (Text* t = _notificationText.get()) t->text = std::string(text);
  }
  /// Bound to the window's button.
  void OnButtonOk() {
    if (GameObject* w = _window.get()) w->SetActive(false);
  }

 protected:
  void Start() override {
    Instance = this;
    if (GameObject* w = _window.get()) w->SetActive(false);
  }
};

}  // namespace tv
