/*
 * Takes hits and either lowers its own health or passes them to a method found by name on a
 * sibling component. Bad amounts are dropped before either path.
 */
#include "platform/fps/DamageReceiver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(DamageReceiver, Component) {
  t.Field("health", &DamageReceiver::health);
  t.Field("maxHealth", &DamageReceiver::maxHealth);
  t.Field("relayMethod", &DamageReceiver::relayMethod);
  t.Method("ApplyDamage", &DamageReceiver::ApplyDamage);
  t.Method("Heal", &DamageReceiver::Heal);
}

void DamageReceiver::ApplyDamage(float amount) {
  if (!std::isfinite(amount) || amount < 0.f) return;
  if (relayMethod.empty()) {
    health = std::max(0.f, health - amount);
    return;
  }
  for (const auto& c : gameObject()->components()) {
    // Skipping itself keeps a relayMethod of "ApplyDamage" from calling this method endlessly.
    if (c.get() == this || !c->IsAlive()) continue;
    const TypeInfo* type = TypeOf(c.get());
    const MethodInfo* m = type ? type->FindMethod(relayMethod) : nullptr;
    if (!m) continue;
    m->Call(c.get(), amount);
    // Raised after the call, so listeners see its outcome; a hit that finds no method raises
    // nothing.
    OnRelayedHit.Invoke(gameObject(), amount);
    return;
  }
}

void DamageReceiver::Heal(float amount) {
  if (!std::isfinite(amount) || amount < 0.f) return;
  health = std::min(maxHealth, health + amount);
}

float DamageReceiver::healthFraction() const { return maxHealth > 0.f ? std::clamp(health / maxHealth, 0.f, 1.f) : 0.f; }

}  // namespace tv
