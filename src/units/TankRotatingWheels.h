#pragma once
// TankRotatingWheels: spins a vehicle's wheels at a fixed rate while enabled; its owner switches it with driving.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tv {

class TankRotatingWheels : public Component {
 public:
  /// The wheels, each turned about its own axes.
  std::vector<Handle<Transform>> _wheels;
  /// Degrees per second about each wheel's own x, y and z axes.
  glm::vec3 _rotateSpeed{0.f};

 protected:
  void Update() override;
};

}  // namespace tv
