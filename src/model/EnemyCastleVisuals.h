#pragma once
// EnemyCastleVisuals: the marker of the opponent's castle in a castle battle: the enemy side's defence point.
#include "platform/core/Component.h"

namespace tv {

class EnemyCastleVisuals : public Component {
 public:
  /// The marker of the current castle battle (set when it starts), or null.
  static inline Handle<EnemyCastleVisuals> Instance;
  /// Where enemy fighters gather on the defence order; the player's infantry at its defence point faces it.
  Handle<Transform> DefensePosOpponent;

 protected:
  void Start() override { Instance = this; }
};

}  // namespace tv
