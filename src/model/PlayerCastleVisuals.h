#pragma once
// PlayerCastleVisuals: the marker of the player's castle in a castle battle: the side's defence point and the gate
// where trained units come out and the player's miners bring their gold.
#include "platform/core/Component.h"

namespace tv {

class PlayerCastleVisuals : public Component {
 public:
  /// The marker of the current castle battle (set when it starts), or null.
  static inline Handle<PlayerCastleVisuals> Instance;
  /// Where the player's fighters gather on the defence order; enemies at their own defence point face it.
  Handle<Transform> DefensePosPlayer;
  /// The player castle's gate.
  Handle<Transform> GatePosPlayer;

 protected:
  void Start() override { Instance = this; }
};

}  // namespace tv
