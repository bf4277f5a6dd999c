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
struct Listeners {
  Handle<GameObject> objects[2];
  int count = 1;
  explicit Listeners(const Collider& c) : objects{Handle<GameObject>(c.gameObject()), {}} {
    if (Rigidbody* rb = c.attachedRigidbody(); rb && rb->gameObject() != c.gameObject())
      objects[count++] = Handle<GameObject>(rb->gameObject());
  }
};

/// Calls `call` on every component of the listeners of `self`. Stops, returning false, as soon as either
/// collider is gone (a destroyed object hears nothing more, and nobody hears about one).
template <class Call>
bool Deliver(Collider* self, Collider* other, Call&& call) {
  // Snapshots of the components called (callbacks may add or remove some) share one buffer, used as a stack
  // so that a delivery started from inside a callback keeps the outer one's part: hundreds of events a step
  // would otherwise each allocate.
  static std::vector<Handle<Component>> snapshots;
  const Handle<Collider> selfHandle(self), otherHandle(other);
  const Listeners listeners(*self);
  for (int l = 0; l < listeners.count; ++l) {
    GameObject* go = listeners.objects[l].get();
    if (!go) continue;
    const std::size_t base = snapshots.size();
    for (auto& comp : go->components())
      if (comp->IsAlive()) snapshots.emplace_back(comp.get());
    const std::size_t end = snapshots.size();
    bool alive = true;
    for (std::size_t i = base; i < end; ++i) {
      if (!selfHandle || !otherHandle) {
        alive = false;
        break;
      }
      const Handle<Component> h = snapshots[i];
      if (Component* comp = h.get()) call(*comp);
    }
    snapshots.resize(base);
    if (!alive) return false;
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
