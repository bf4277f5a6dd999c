#pragma once
// Turns its object about its up axis by a random whole number of degrees when it starts.
#include "platform/core/Component.h"

namespace tv {

class RotateOnStart : public Component {
 public:
  void Start() override;
};

}  // namespace tv
