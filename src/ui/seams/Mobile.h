#pragma once
// Stand-in for the touch-deployment helper until the tutorial and touch issue builds it: only the touch gate the
// free camera reads and the move toggle the two-player units read. An object named "Mobile" in a scene switches the
// camera to touch control.
namespace tv {

struct Mobile {
  /// Touch may move the free camera (the real helper toggles it while deploying).
  static inline bool camEnabled = false;
  /// In selection mode a tap orders the selected units instead of selecting (lives for the whole run).
  static inline bool selectionModeMove = false;
};

}  // namespace tv
