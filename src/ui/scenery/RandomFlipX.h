#pragma once
// Mirrors its object along x for about half of the objects that start.
#include "platform/core/Component.h"

namespace tv {

class RandomFlipX : public Component {
 public:
  void Start() override;
};

}  // namespace tv
