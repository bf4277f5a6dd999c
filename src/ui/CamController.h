#pragma once
// A free camera: keys pan it, the middle mouse button turns it and the wheel dollies it on a computer; one finger
// turns and two fingers pinch-dolly it on a touch screen (a scene with "Mobile" or "Mobile multiplayer" in it).
#include "platform/core/Component.h"

namespace tv {

class CamController : public Component {
 public:
  /// Shared by every free camera; 0 until the settings menu loads them, and 0 stops the matching motion.
  static inline float movespeed = 0.f;         ///< key pan, units per second ("camMoveSpeed")
  static inline float zoomSpeed = 0.f;         ///< wheel and pinch dolly factor ("camZoomSpeed")
  static inline float mouseSensitivity = 0.f;  ///< turn rate factor ("camMouseSensitivity")
  static inline float clampAngle = 0.f;        ///< pitch stays within +-clampAngle degrees ("camClampAngle")

  /// Two-player battle: a camera starting on the negative-x side turns round by 180 degrees of yaw.
  bool multiplayer = false;
  float rotationY = 0.f;  ///< yaw, degrees
  float rotationX = 0.f;  ///< pitch, degrees

  void Start() override;
  void Update() override;

 private:
  void Turn(float mx, float my, bool touch);
};

}  // namespace tv
