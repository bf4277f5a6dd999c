/*
 * Start records the first position and sets UpdateOrientation repeating, which turns the target
 * towards the last sample and then replaces that sample.
 */
#include "ui/scenery/OrientOnDirection.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "ui/scenery/FaceTowards.h"

namespace tv {

TV_COMPONENT(OrientOnDirection, Component) {
  t.Field("_gameObjectToOrient", &OrientOnDirection::_gameObjectToOrient);
  t.Method("UpdateOrientation", &OrientOnDirection::UpdateOrientation);
}

void OrientOnDirection::Start() {
  _oldPos = transform()->position();
  InvokeRepeating("UpdateOrientation", 0.f, 0.01f);
}

void OrientOnDirection::UpdateOrientation() {
  // Must come before the new sample is stored: afterwards the point would be the present position,
  // and a target standing there would have no direction to face.
  if (GameObject* go = _gameObjectToOrient.get()) FaceTowards(*go->transform(), _oldPos, glm::vec3(0, 1, 0));
  _oldPos = transform()->position();
}

}  // namespace tv
