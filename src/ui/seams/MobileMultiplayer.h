#pragma once
// Stand-in for the two-player battle's touch helper until it is built: only the touch gate the free camera reads.
// An object named "Mobile multiplayer" in a scene switches the camera to touch control.
namespace tv {

struct MobileMultiplayer {
  static inline bool camEnabled = false;
};

}  // namespace tv
