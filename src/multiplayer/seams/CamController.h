#pragma once
// Stand-in for the free camera until it is built: only its pan speed, which the touch pan buttons use.
namespace tv {

struct CamController {
  /// Pan speed of the camera, units a second.
  static inline float movespeed = 20.f;
};

}  // namespace tv
