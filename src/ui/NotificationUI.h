#pragma once
// NotificationUI: the battle's notice window. A notice pauses the game (time scale 0) until the player presses its
// button; while it is open the deployment grid ignores taps. A notice asked for in the first second after the
// scene loaded is dropped, not delayed (the battle's own set-up would otherwise greet the player with one).
#include <string>

#include "platform/core/Component.h"

namespace tv {

class Text;

class NotificationUI : public Component {
 public:
  /// The notice window of the current battle scene, set when it starts.
  static inline Handle<NotificationUI> Instance;
  /// The window object.
  Handle<GameObject> _window;
  /// The notice's label.
  Handle<Text> _text;

  /// Shows `text` and sets the time scale to 0; ignored while the scene is 1 s old or younger (game clock).
  void ShowNotification(const std::string& text);
  /// Bound to the window's button: time scale 1, the window hidden.
  void OnButtonOk();
  /// True while the window object is shown.
  bool IsUIActive() const;

 protected:
  void Start() override;
};

}  // namespace tv
