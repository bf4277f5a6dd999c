#pragma once
// Keeps `_gameObjectToOrient` facing back along the path its own object has travelled, sampled every 0.01 s.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class OrientOnDirection : public Component {
 public:
  Handle<GameObject> _gameObjectToOrient;
  glm::vec3 _oldPos{0.f};
  void Start() override;
  /// The repeating call: face the previous sample, then take a new one.
  void UpdateOrientation();
};

}  // namespace tv
