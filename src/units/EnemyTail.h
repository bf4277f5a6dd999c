#pragma once
// Tails of segmented creatures (the land sharks): EnemyTailMain sits on the head and spaces the segments' moves;
// each EnemyTail segment is let go into the world at start and jumps to its head when it trails farther than
// `_maxDist`, at most one segment of a head every 0.13 s. A segment goes when its head does.
#include "platform/core/Component.h"

namespace tv {

class Transform;

class EnemyTailMain : public Component {
 public:
  /// Seconds since a segment last moved.
  float LastTailTime = 0.f;

 protected:
  void Update() override;
};

class EnemyTail : public Component {
 public:
  Handle<Transform> _head;
  Handle<EnemyTailMain> _tailMain;
  float _maxDist = 4.3f;

  /// Seconds between two segment moves of one head (strictly more).
  static constexpr float Spacing = 0.13f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tv
