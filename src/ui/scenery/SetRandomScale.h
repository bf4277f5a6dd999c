#pragma once
// Scales its object uniformly by a random factor in [`_minScale`, `_maxScale`] when it starts.
#include "platform/core/Component.h"

namespace tv {

class SetRandomScale : public Component {
 public:
  float _minScale = 1.f;
  float _maxScale = 1.f;
  void Start() override;
};

}  // namespace tv
