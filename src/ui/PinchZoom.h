#pragma once
// PinchZoom: the battle camera's two-finger zoom of the field of view. Off until the battle controller enables it.
#include "platform/core/Component.h"

namespace tv {

class Camera;

class PinchZoom : public Component {
 public:
  /// The live instance (set when it starts), or null.
  static inline Handle<PinchZoom> Instance;

  /// Degrees of field of view per pixel of change in the distance between the two fingers.
  float perspectiveZoomSpeed = 0.5f;
  /// The main camera, taken when it starts.
  Handle<Camera> _camera;

  /// The field of view stays within these (degrees).
  static constexpr float MinFieldOfView = 30.f;
  static constexpr float MaxFieldOfView = 60.f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tv
