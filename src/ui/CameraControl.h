#pragma once
// CameraControl: a constant drift of its own object along its own axes (clouds, a slow pan).
#include "platform/core/Component.h"

namespace tv {

class CameraControl : public Component {
 public:
  /// Units per second of game time along the object's own x, y and z.
  float cameraMoveSpeed_x = 0.f;
  float cameraMoveSpeed_y = 0.f;
  float cameraMoveSpeed_z = 0.f;

 protected:
  void Update() override;
};

}  // namespace tv
