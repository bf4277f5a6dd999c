/*
 * Moves the material's alpha up and down by time, turning at 0 and 1.
 */
#include "ui/WaterFade.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(WaterFade, Component) {
  t.Field("_material", &WaterFade::_material);
  t.Field("_speed", &WaterFade::_speed);
}

void WaterFade::Start() {
  if (_material) _material->color = glm::vec4(1.f, 1.f, 1.f, 0.f);
  rising_ = true;
}

void WaterFade::Update() {
  if (!_material) return;
  // A reference into the material's colour, so the tests below see the new alpha: 0.99 plus a step
  // of 0.02 gives 1.01, which is set to 1 and turns the fade.
  float& a = _material->color.a;
  if (rising_) {
    _material->color = glm::vec4(1.f, 1.f, 1.f, a + _speed * Time::deltaTime());
    if (a > 1.f) {
      _material->color = glm::vec4(1.f);
      rising_ = false;
    }
  } else {
    _material->color = glm::vec4(1.f, 1.f, 1.f, a - _speed * Time::deltaTime());
    if (a < 0.f) {
      _material->color = glm::vec4(1.f, 1.f, 1.f, 0.f);
      rising_ = true;
    }
  }
}

}  // namespace tv
