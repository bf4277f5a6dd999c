#pragma once
// Stand-in for the gold pile until the castle battle's piles are built: it lists itself in GameModel::GoldResources
// when it starts, loses 0.01 a second while mined and goes once it is below 0.
#include "platform/core/Component.h"

namespace tv {

class GoldResource : public Component {
 public:
  /// Gold left, in units of 100 s of mining; drawn in [0.3, 1.3] at start.
  float _resourceRemaining = 1.f;
  void Start() override;
  /// One frame's mining.
  void CollectResource();
  /// Leaves the list and removes the pile.
  void DestroyGold();
};

}  // namespace tv
