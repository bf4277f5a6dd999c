#pragma once
// Stand-in for the settings menu until it is built: only its open panel, which the touch controls hide behind.
#include "platform/core/Object.h"

namespace tv {

class GameObject;

struct Settings {
  /// The settings panel (shown while the menu is open), or none.
  static inline Handle<GameObject> settingsMenuStatic;
};

}  // namespace tv
