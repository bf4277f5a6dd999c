#pragma once
// Stand-in for the settings menu until it is built: the static panel the battles test for "menu open".
#include "platform/core/GameObject.h"

namespace tv {

struct Settings {
  /// The settings menu's panel; null (or hidden) while no menu is open.
  static inline Handle<GameObject> settingsMenuStatic;
  /// The menu is shown.
  static bool MenuShown() {
    GameObject* menu = settingsMenuStatic.get();
    return menu && menu->activeInHierarchy();
  }
};

}  // namespace tv
