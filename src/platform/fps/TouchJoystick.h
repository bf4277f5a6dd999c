#pragma once
// TouchJoystick: an on-screen stick. A finger that comes down inside the object's rect takes the stick until it is
// lifted; the stick's value is the finger's offset from the rect's centre over half the rect's width, clamped to
// length 1 (x right, y up). The knob, when set, follows the finger.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace tv {

class RectTransform;

class TouchJoystick : public Component {
 public:
  Handle<RectTransform> knob;

  /// -1..1 on each axis, length at most 1; zero while no finger holds the stick.
  glm::vec2 value() const { return value_; }
  bool held() const { return finger_ >= 0; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Release();
  int finger_ = -1;
  glm::vec2 value_{0.f};
};

}  // namespace tv
