#pragma once
// FPSReturnToSpectatorIfDead: ends the first-person soldier mode once the player has spent more than 1 s with no
// health (below 0.01). The time adds up over every spell without health and is never reset; the return is made
// once.
#include "platform/core/Component.h"

namespace tv {

class DamageReceiver;

class FPSReturnToSpectatorIfDead : public Component {
 public:
  /// The player's damage receiver (a template setting).
  Handle<DamageReceiver> _damageHandler;
  /// Seconds spent with no health.
  float _timer = 0.f;

  static constexpr float DeadHealth = 0.01f;
  static constexpr float ReturnAfter = 1.f;

  bool returned() const { return _returned; }

 protected:
  void Update() override;

 private:
  bool _returned = false;
};

}  // namespace tv
