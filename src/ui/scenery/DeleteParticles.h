#pragma once
// Removes its object (a spent effect) `lifetime` seconds of game time after it starts.
#include "platform/core/Component.h"

namespace tv {

class DeleteParticles : public Component {
 public:
  float lifetime = 1.f;
  void Start() override;
};

}  // namespace tv
