/*
 * Ties a collider's enabled state to its registration with the physics system, and answers
 * questions about its body and bounds from that system. Without a running system, registration is
 * skipped and the queries fall back to defaults.
 */
#include "platform/physics/Collider.h"

#include <bit>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace tv {

// Works on the bits, so 0.0 and -0.0 give different keys although they compare equal.
std::uint64_t detail::HashFloat(std::uint64_t seed, float v) {
  // splitmix64 over the running value and the float's bits: changes in any field change the key.
  std::uint64_t x = seed ^ (std::bit_cast<std::uint32_t>(v) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

Rigidbody* Collider::attachedRigidbody() const {
  const PhysicsSystem* system = PhysicsSystem::instance();
  if (!system) return nullptr;
  // The walk starts at the collider's own object, so the nearest body wins.
  for (Transform* t = transform(); t; t = t->parent())
    if (Rigidbody* rb = system->RigidbodyOn(t->gameObject())) return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  PhysicsSystem* system = PhysicsSystem::instance();
  // Without a valid body, the result is a zero-size box at the transform's position.
  if (!system || !system->world().IsValid(body_)) return Bounds(transform()->position(), glm::vec3(0.0f));
  const Aabb box = system->world().GetBounds(body_);
  return Bounds::FromMinMax(box.min, box.max);
}

void Collider::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->Register(this);
}

void Collider::OnDisable() {
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->Unregister(this);
}

TV_COMPONENT(Collider, Component) { t.Field("isTrigger", &Collider::isTrigger); }

}  // namespace tv
