#pragma once
// Stand-in for the first-person soldier until that mode is built: the player object and its damage receiver.
#include "platform/core/Component.h"

namespace tv {

class FPSPlayer : public Component {
 public:
  /// The first-person player while that mode runs, else null.
  static inline Handle<FPSPlayer> Instance;
  /// The damage receiver's current health.
  float health = 100.f;
  /// Enemy fire lowers the receiver's health by `amount`.
  void ApplyDamage(float amount) { health -= amount; }
};

}  // namespace tv
