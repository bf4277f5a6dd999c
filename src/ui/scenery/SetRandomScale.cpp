/*
 * One draw fills all three axes, which keeps them equal, and it replaces the object's own scale
 * instead of multiplying it.
 */
#include "ui/scenery/SetRandomScale.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(SetRandomScale, Component) {
  t.Field("_minScale", &SetRandomScale::_minScale);
  t.Field("_maxScale", &SetRandomScale::_maxScale);
}

void SetRandomScale::Start() {
  const float s = Random::Range(_minScale, _maxScale);
  transform()->SetLocalScale(glm::vec3(s));
}

}  // namespace tv
