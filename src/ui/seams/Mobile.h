#pragma once
// Stand-in for the touch-deployment helper until the tutorial and touch issue builds it: only its static toggles,
// which live for the whole run. An object named "Mobile" in a scene switches the free camera to touch control.
namespace tv {

struct Mobile {
  /// Touch may move the free camera (the real helper toggles it while deploying).
  static inline bool camEnabled = false;
  /// In selection mode a tap orders the selected units instead of selecting (the two-player units read it).
  static inline bool selectionModeMove = false;
};

}  // namespace tv
