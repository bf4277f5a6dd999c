#pragma once
// FpsInterfaceManager: passes the touch interface's controls to the player's event handler: every frame the
// joystick's value as the walk and the look area's drag as the turn; the fire and reload buttons as presses.
#include "platform/core/Component.h"

namespace tv {

class FpsInput;
class FpsTouchInterface;

class FpsInterfaceManager : public Component {
 public:
  /// Looked up on the object (and below it) when unset.
  Handle<FpsTouchInterface> touchInterface;
  /// The player's event handler; nothing is passed on while it is unset.
  Handle<FpsInput> eventHandler;

  void SetEventHandler(FpsInput* handler) { eventHandler = handler; }
  /// Bound to the fire and reload buttons.
  void OnFireButton();
  void OnReloadButton();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tv
