#pragma once
// Stand-in for the free camera until it is built: its four speed settings, which the settings menu loads from the
// stored preferences and the touch pan buttons read. They are 0 until loaded, and 0 stops the matching motion.

namespace tv {

struct CamController {
  /// Key pan speed, units per second ("camMoveSpeed").
  static inline float movespeed = 0.f;
  /// Wheel and pinch dolly factor ("camZoomSpeed").
  static inline float zoomSpeed = 0.f;
  /// Turn rate factor ("camMouseSensitivity").
  static inline float mouseSensitivity = 0.f;
  /// Pitch limit in degrees ("camClampAngle").
  static inline float clampAngle = 0.f;
};

}  // namespace tv
