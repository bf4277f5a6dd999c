#pragma once
// CameraAspect: places the battle camera, once when it starts, at one of two start positions by the screen's aspect
// ratio (a narrower screen takes the farther one) and publishes the choice. Sits on the camera; positions are local
// to the camera's parent.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class CameraAspect : public Component {
 public:
  /// The camera's local start position chosen by the latest battle scene; the battle controller also records the
  /// camera's local position here when an action mode begins and restores height and depth from it afterwards.
  static inline glm::vec3 CameraStartPos{0.f};

  /// Start position for screens wider than 3:2; written when it starts.
  glm::vec3 _defaultPos{0.f};
  /// Start position for screens of 3:2 and narrower; written when it starts.
  glm::vec3 _farPos{0.f};

  /// Screens with width / height above this take `_defaultPos`.
  static constexpr float WideAspect = 1.5f;

 protected:
  void Start() override;

 private:
  void UpdateAspect();
};

}  // namespace tv
