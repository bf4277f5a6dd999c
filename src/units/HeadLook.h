#pragma once
// HeadLook and HeadLookA: a head sprite that turns with its unit's heading (see GameObjectLookLR.h). HeadLook's
// picture faces left, so it is mirrored when the unit heads right; HeadLookA's faces right.
#include "platform/core/Component.h"

namespace tv {

class NavMeshAgent;
class SpriteRenderer;

class HeadLook : public Component {
 public:
  Handle<NavMeshAgent> _agent;
  Handle<SpriteRenderer> _spriteRenderer;

 protected:
  void Update() override;
  /// Mirrored when heading left (HeadLookA) rather than right (HeadLook).
  virtual bool MirrorWhenLeft() const { return false; }
};

class HeadLookA : public HeadLook {
 protected:
  bool MirrorWhenLeft() const override { return true; }
};

}  // namespace tv
