#pragma once
// FPSPlayer: marks the first-person soldier so that enemy units can target and hurt it. The player's damage
// receiver holds its health (full at 1); enemy infantry lowers it while attacking the player.
#include "platform/core/Component.h"

namespace tv {

class DamageReceiver;

class FPSPlayer : public Component {
 public:
  /// The current first-person player, set when it starts. The battle controller destroys the player when the
  /// mode ends; from then on the handle reads as gone, so users test it before use.
  static inline Handle<FPSPlayer> Instance;
  /// The player's damage receiver (a template setting).
  Handle<DamageReceiver> _damageHandler;

 protected:
  void Start() override;
};

}  // namespace tv
