#pragma once
// VictoryStars: a victory panel's row of stars, 1 to n of them at random, each count equally likely. The number
// has no link with how the battle went.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class VictoryStars : public Component {
 public:
  /// The star objects, in order.
  std::vector<Handle<GameObject>> _stars;

 protected:
  void Start() override;
};

}  // namespace tv
