// PhysicsSystem: delivering contact events and pointer presses to components. Callbacks may destroy
// anything, so every target is re-checked through its handle before each call.
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace tv {
namespace {

/// The objects that hear about a collider's contacts: its own, and its rigid body's when that sits higher up.
std::vector<Handle<GameObject>> Listeners(const Collider& c) {
  std::vector<Handle<GameObject>> out{Handle<GameObject>(c.gameObject())};
  if (Rigidbody* rb = c.attachedRigidbody(); rb && rb->gameObject() != c.gameObject())
    out.emplace_back(rb->gameObject());
  return out;
}

/// Calls `call` on every component of the listeners of `self`. Stops, returning false, as soon as either
/// collider is gone (a destroyed object hears nothing more, and nobody hears about one).
template <class Call>
bool Deliver(Collider* self, Collider* other, Call&& call) {
  const Handle<Collider> selfHandle(self), otherHandle(other);
  for (const Handle<GameObject>& listener : Listeners(*self)) {
    GameObject* go = listener.get();
    if (!go) continue;
    std::vector<Handle<Component>> targets;  // a snapshot: callbacks may add or remove components
    targets.reserve(go->components().size());
    for (auto& comp : go->components())
      if (comp->IsAlive()) targets.emplace_back(comp.get());
    for (const Handle<Component>& h : targets) {
      if (!selfHandle || !otherHandle) return false;
      if (Component* comp = h.get()) call(*comp);
    }
  }
  return selfHandle && otherHandle;
}

Collision MakeCollision(Collider* self, Collider* other, const ContactEvent& e, bool selfIsA) {
  Collision col;
  col.collider = other;
  col.gameObject = other->gameObject();
  col.rigidbody = other->attachedRigidbody();
  col.transform = col.rigidbody ? col.rigidbody->transform() : other->transform();
  // The event holds a's velocity minus b's; the receiver wants the other's relative to its own.
  col.relativeVelocity = selfIsA ? -e.relativeVelocity : e.relativeVelocity;
  ContactPoint p;
  p.point = e.point;
  p.normal = selfIsA ? e.normal : -e.normal;
  p.thisCollider = self;
  p.otherCollider = other;
  col.contacts.push_back(p);
  return col;
}

}  // namespace

void PhysicsSystem::DeliverContacts() {
  const std::vector<ContactEvent> events = world_.contactEvents();  // callbacks may query, so keep a copy
  for (const ContactEvent& e : events) {
    // Solid pairs are heard only when they begin; resting bodies stay in touch every step.
    if (!e.isTrigger && e.phase != ContactPhase::Enter) continue;
    Collider* a = ColliderOf(e.a);
    Collider* b = ColliderOf(e.b);
    if (!a || !b) continue;
    if (e.isTrigger) {
      auto call = [&e](Collider* other) {
        return [&e, other](Component& c) {
          if (e.phase == ContactPhase::Enter) c.OnTriggerEnter(other);
          else if (e.phase == ContactPhase::Stay) c.OnTriggerStay(other);
          else c.OnTriggerExit(other);
        };
      };
      if (Deliver(a, b, call(b))) Deliver(b, a, call(a));
    } else if (e.phase == ContactPhase::Enter) {
      const Collision forA = MakeCollision(a, b, e, true);
      const Collision forB = MakeCollision(b, a, e, false);
      if (Deliver(a, b, [&](Component& c) { c.OnCollisionEnter(forA); }))
        Deliver(b, a, [&](Component& c) { c.OnCollisionEnter(forB); });
    }
  }
}

}  // namespace tv
