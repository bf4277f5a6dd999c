#pragma once
// A mouse orbit camera: the left button circles the target, the wheel (or Alt+Control+middle drag) zooms, and
// left alone for `autoRotate` seconds it starts turning slowly by itself. It steps at a fixed 0.02 after all
// per-frame work, whatever the frame rate.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class SmoothCameraOrbit : public Component {
 public:
  /// The point orbited; a "Cam Target" object is made when missing.
  Handle<GameObject> target;
  glm::vec3 targetOffset{0.f};
  float distance = 5.f;
  float maxDistance = 20.f;
  float minDistance = 0.6f;
  float xSpeed = 200.f;
  float ySpeed = 200.f;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomRate = 40;
  float zoomDampening = 5.f;
  /// Seconds without orbit input before the automatic turn; 0 or less switches it off.
  float autoRotate = 1.f;

  float xDeg = 0.f, yDeg = 0.f;
  float currentDistance = 0.f, desiredDistance = 0.f;
  glm::quat currentRotation{1, 0, 0, 0}, desiredRotation{1, 0, 0, 0}, rotation{1, 0, 0, 0};
  glm::vec3 position{0.f};
  float idleTimer = 0.f, idleSmooth = 0.f;

  /// Re-reads the object's placement into the orbit state (on start and on every enable).
  void Init();
  /// Wraps by one turn past +-360, then clamps to [lo, hi].
  static float ClampAngle(float angle, float lo, float hi);

  void OnEnable() override { Init(); }
  void Start() override { Init(); }
  void LateUpdate() override;
};

}  // namespace tv
