#pragma once
// DamageReceiver: what the first-person weapons hit. On the player it keeps the player's health (a float, full at
// 1); on any other object it hands each hit to a reflected method of that object (by default "Damage", with the
// amount), so the object's own rules decide what a hit does.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace tv {

class DamageReceiver : public Component {
 public:
  /// Current health, 0 (down) to `maxHealth`.
  float health = 1.f;
  float maxHealth = 1.f;
  /// When set, hits are handed to the first component of this object that has a reflected method of this name
  /// taking the amount, and `health` is left alone. Empty: hits lower `health`.
  std::string relayMethod;

  /// Lowers the health by `amount` (never below 0), or hands the hit on (see `relayMethod`). Negative or
  /// non-finite amounts are ignored.
  void ApplyDamage(float amount);
  /// Raises the health by `amount`, up to `maxHealth`.
  void Heal(float amount);
  bool isDown() const { return health <= 0.f; }
  /// 0..1 of `maxHealth`.
  float healthFraction() const;

  /// Raised for every hit handed on to an object's method: the object and the amount.
  static inline Event<GameObject*, float> OnRelayedHit;
};

}  // namespace tv
