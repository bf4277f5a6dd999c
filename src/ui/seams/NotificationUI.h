#pragma once
// Stand-in for the battle notice window until it is built: only its window object, which nothing shows yet.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class NotificationUI : public Component {
 public:
  static inline Handle<NotificationUI> Instance;
  /// The window object.
  Handle<GameObject> _window;
  /// True while the window object is shown.
  bool IsUIActive() const { return _window && _window->activeSelf(); }
  /// Shows a notice text; the stand-in shows nothing.
  void ShowNotification(const std::string&) {}
};

}  // namespace tv
