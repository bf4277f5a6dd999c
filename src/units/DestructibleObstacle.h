#pragma once
// DestructibleObstacle: cover that a tank drives through. The first tank to touch it leaves its wreck in its place
// (same position, turn and size) and removes it; it breaks once.
#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace tv {

class Collider;

class DestructibleObstacle : public Component {
 public:
  Prefab _destroyedPrefab;
  bool _created = false;

  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tv
