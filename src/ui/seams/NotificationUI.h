#pragma once
// Stand-in for the battle notice window until it is built: no window is ever open.
#include "platform/core/Component.h"

namespace tv {

class NotificationUI : public Component {
 public:
  static inline Handle<NotificationUI> Instance;
  /// True while the window object is shown.
  bool IsUIActive() const { return false; }
};

}  // namespace tv
