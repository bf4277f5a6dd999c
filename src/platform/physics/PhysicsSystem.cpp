// PhysicsSystem: registration and the fixed step. Syncing components to bodies is in PhysicsSync.cpp,
// callbacks in PhysicsCallbacks.cpp.
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace tv {

TV_ENGINE_SYSTEM(PhysicsSystem, 100);

std::uint64_t PackHandle(const Object* o) {
  return o ? (static_cast<std::uint64_t>(o->slot()) << 32) | o->generation() : 0;
}

Object* UnpackHandle(std::uint64_t data) {
  return data ? ObjectRegistry::Resolve(static_cast<std::uint32_t>(data >> 32), static_cast<std::uint32_t>(data))
              : nullptr;
}

PhysicsSystem::PhysicsSystem() {
  assert(!instance_ && "one PhysicsSystem per engine, one engine at a time");
  instance_ = this;
}

PhysicsSystem::~PhysicsSystem() {
  // The engine unloads every object before its systems go; anything left just forgets its body.
  for (Collider* c : colliders_) c->registered_ = false, c->body_ = {};
  for (Rigidbody* rb : rigidbodies_) rb->registered_ = false, rb->ownBody_ = {}, rb->primary_ = nullptr;
  for (Joint* j : joints_) j->id_ = {};
  if (instance_ == this) instance_ = nullptr;
}

void PhysicsSystem::FixedStep(float dt) {
  SyncAll();
  world_.Step(dt);
  WriteBack();
  DeliverContacts();
}


void PhysicsSystem::SyncForQuery() {
  if (pending_ || syncedFrame_ != Time::frameCount()) SyncAll();
}

Collider* PhysicsSystem::ColliderOf(BodyId body) const {
  if (!world_.IsValid(body)) return nullptr;
  // Only collider bodies carry user data (shapeless rigid bodies carry 0), so the cast is safe.
  auto* c = static_cast<Collider*>(UnpackHandle(world_.userData(body)));
  return c && c->IsAlive() && c->gameObject()->IsAlive() ? c : nullptr;
}

Rigidbody* PhysicsSystem::RigidbodyOn(const GameObject* go) const {
  const auto it = rigidbodyOn_.find(go);
  return it != rigidbodyOn_.end() && it->second->IsAlive() ? it->second : nullptr;
}

void PhysicsSystem::DropDeadBody(BodyId body) {
  // Its collider is already unreachable through its handle; its stale id is harmless once the body is gone.
  world_.DestroyBody(body);
}

void PhysicsSystem::DestroyBodyOf(Collider& c) {
  world_.DestroyBody(c.body_);
  c.body_ = {};
}

void PhysicsSystem::Register(Collider* c) {
  if (c->registered_) return;
  c->registered_ = true;
  colliders_.push_back(c);
  pending_ = true;
}

void PhysicsSystem::Unregister(Collider* c) {
  if (!c->registered_) return;
  DestroyBodyOf(*c);
  c->registered_ = false;
  std::erase(colliders_, c);
  for (Rigidbody* rb : rigidbodies_)
    if (rb->primary_ == c) rb->primary_ = nullptr;
  pending_ = true;
}

void PhysicsSystem::Register(Rigidbody* rb) {
  if (rb->registered_) return;
  rb->registered_ = true;
  if (rb->group_ == 0) rb->group_ = nextGroup_++;
  rigidbodies_.push_back(rb);
  rigidbodyOn_.try_emplace(rb->gameObject(), rb);  // a second one on the same object is ignored
  pending_ = true;
}

void PhysicsSystem::Unregister(Rigidbody* rb) {
  if (!rb->registered_) return;
  world_.DestroyBody(rb->ownBody_);
  rb->ownBody_ = {};
  rb->primary_ = nullptr;
  rb->syncedBody_ = {};
  rb->registered_ = false;
  std::erase(rigidbodies_, rb);
  if (auto it = rigidbodyOn_.find(rb->gameObject()); it != rigidbodyOn_.end() && it->second == rb) {
    rigidbodyOn_.erase(it);
    for (Rigidbody* other : rigidbodies_)  // another one on the same object takes over
      if (other->gameObject() == rb->gameObject()) {
        rigidbodyOn_.emplace(other->gameObject(), other);
        break;
      }
  }
  pending_ = true;
}

void PhysicsSystem::Register(Joint* j) {
  if (std::find(joints_.begin(), joints_.end(), j) != joints_.end()) return;
  joints_.push_back(j);
  pending_ = true;
}

void PhysicsSystem::Unregister(Joint* j) {
  world_.DestroyJoint(j->id_);
  j->id_ = {};
  std::erase(joints_, j);
}

}  // namespace tv
