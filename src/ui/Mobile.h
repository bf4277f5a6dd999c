#pragma once
// Mobile: the castle battle's touch controls. Four buttons pan the camera while held, a deploy-mode toggle and a
// move/select toggle for sending selected units somewhere. The buttons hide while the battle has not started, is
// over, or the settings menu is open. Its object is named "Mobile": the free camera turns to touch control when an
// object of that name exists. The three static flags are read across the game and live for the whole run.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class Mobile : public Component {
 public:
  /// A camera-pan button is held.
  bool moveRight = false;
  bool moveLeft = false;
  bool moveUp = false;
  bool moveDown = false;
  /// "Buttons", the group of touch buttons (looked up when it starts).
  Handle<GameObject> buttons;
  /// "Switch selection mode button" (looked up when it starts).
  Handle<GameObject> switchSelectionModeButton;
  /// The toggle button's picture in move and in select mode.
  std::string moveUnits;
  std::string selectUnits;

  /// The touch camera may move.
  static inline bool camEnabled = true;
  /// Deploy mode is on.
  static inline bool deployMode = false;
  /// A tap sends the selected units to the tapped place (true) rather than selecting (false).
  static inline bool selectionModeMove = false;

  /// Bound to the pan buttons' press and release: "right", "left", "up" or "down" (any other text is ignored).
  void moveCameraButtonDown(const std::string& direction);
  void moveCameraButtonUp(const std::string& direction);
  /// Flips deploy mode (a deploy mode leaves the unit-selection mode and holds the touch camera).
  void toggleDeployMode();
  /// Flips the move/select toggle and its button's picture.
  void switchSelectionMode();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool* Held(const std::string& direction);
};

}  // namespace tv
