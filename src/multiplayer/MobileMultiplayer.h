#pragma once
// MobileMultiplayer: the touch controls of the two-player battle, on the scene object "Mobile multiplayer": four held
// buttons that pan the camera, the deploy-mode toggle (a tap deploys only while it is on) and the switch that makes
// a tap in selection mode order the selected units instead of selecting. Its buttons hide until the second player
// has joined, after the battle and while the settings menu is open. Its statics live for the whole run.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tv {

class MobileMultiplayer : public Component {
 public:
  bool moveRight = false, moveLeft = false, moveUp = false, moveDown = false;
  Handle<GameObject> buttons;
  Handle<GameObject> switchSelectionModeButton;
  /// The switch's picture when taps order units, and when they select.
  std::string moveUnits, selectUnits;

  static inline bool camEnabled = true;
  static inline bool deployMode = false;
  static inline bool selectionModeMove = false;

  void moveCameraButtonDown(std::string direction);
  void moveCameraButtonUp(std::string direction);
  void switchSelectionMode();
  void toggleDeployMode();

  void Start() override;
  void Update() override;

 private:
  bool* Flag(const std::string& direction);
};

}  // namespace tv
