#pragma once
// Lifts its object by a random amount in [`_min`, `_max`] along its own up axis when it starts.
#include "platform/core/Component.h"

namespace tv {

class RandomTranslateY : public Component {
 public:
  float _min = 1.f;
  float _max = 2.f;
  void Start() override;
};

}  // namespace tv
