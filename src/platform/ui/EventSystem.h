#pragma once
// EventSystem: the game's view of UI input — "is the pointer over the UI", the selected object. Routing runs in
// the UI system whether or not a scene has an EventSystem object; one in the scene sets the drag threshold.
#include "platform/core/Component.h"

namespace tv {

class GameObject;

class EventSystem : public Component {
 public:
  /// Pixels a pressed pointer must move before a drag begins.
  int pixelDragThreshold = 10;

  /// The first active EventSystem of the scene, or null.
  static EventSystem* current();
  /// True when the primary pointer (the first touch, else the mouse) is over a UI graphic that catches the
  /// pointer, now.
  static bool IsPointerOverGameObject();
  /// The same for one pointer: a finger id, or -1 for the mouse.
  static bool IsPointerOverGameObject(int pointerId);
  /// The selected widget's object (set when a selectable is pressed, cleared by a press elsewhere), or null.
  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* go);
};

}  // namespace tv
