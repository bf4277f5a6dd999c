#pragma once
// GoldResource: a gold pile of the castle battle. Miners call CollectResource once per frame while they mine it; the
// pile shrinks and goes when used up. Every live pile is listed in GameModel::GoldResources, where miners look for
// the nearest. The gold a miner brings home is counted by the miner, not the pile: the pile only bounds how long
// mining can go on.
#include "platform/core/Component.h"

namespace tv {

class GoldResource : public Component {
 public:
  /// Size of the shown pile when full, and when empty.
  float _maxScale = 1.f;
  float _minScale = 0.3f;
  /// The part whose uniform scale shows what is left; may be absent (the pile then keeps its look).
  Handle<Transform> _container;
  /// Gold left, in units of 100 s of one miner's mining; drawn at start (0.3 to 1.3). Below 0 the pile is gone.
  float _resourceRemaining = 1.f;

  /// One frame of mining: takes frame time × 0.01 from the pile; below 0 the pile goes.
  void CollectResource();
  /// Takes the pile off the list and removes its object.
  void DestroyGold();

  /// Gold taken per second of mining.
  static constexpr float MiningRate = 0.01f;

 protected:
  void Start() override;

 private:
  void UpdateScale();
};

}  // namespace tv
