// PhysicsSystem: runs the physics world inside the engine's frame. Keeps one body per enabled collider
// (plus one per Rigidbody without a collider), syncs transforms to bodies before each fixed step and
// dynamic bodies back to transforms after it, and delivers trigger and collision callbacks.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace tv {

class Collider;
class GameObject;
class Joint;
class Rigidbody;

class PhysicsSystem final : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  /// The running engine's physics system, or null when no engine exists.
  static PhysicsSystem* instance() { return instance_; }

  /// Sync, one step of dt, sync back, then the contact callbacks.
  void FixedStep(float dt) override;

  PhysicsWorld& world() { return world_; }

  /// Brings every body up to date with its collider, rigid body and transform now.
  void SyncAll();
  /// What queries call: creates pending bodies, and syncs everything once per frame.
  void SyncForQuery();
  /// The live collider a body belongs to, or null (destroyed, or a shapeless rigid body).
  Collider* ColliderOf(BodyId body) const;
  /// The registered Rigidbody on this object, or null.
  Rigidbody* RigidbodyOn(const GameObject* go) const;
  /// Takes the body of a collider that was destroyed since the last sync out of the world.
  void DropDeadBody(BodyId body);

  /// Whether queries asking for the global setting report triggers (Physics::queriesHitTriggers).
  bool queriesHitTriggers = true;

  // Registration, by the components themselves (OnEnable / OnDisable).
  void Register(Collider* c);
  void Unregister(Collider* c);
  void Register(Rigidbody* rb);
  void Unregister(Rigidbody* rb);
  void Register(Joint* j);
  void Unregister(Joint* j);

 private:
  void SyncRigidbodies();
  void SyncCollider(Collider& c);
  void SyncRigidbodySettings(Rigidbody& rb);
  void SyncJoints();
  void WriteBack();
  void DeliverContacts();
  void DestroyBodyOf(Collider& c);

  static inline PhysicsSystem* instance_ = nullptr;

  PhysicsWorld world_;
  // Registered components in registration order (which is creation order), so bodies, and so contact
  // events, come in a fixed order. Entries leave in OnDisable, before the component's memory goes.
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> rigidbodies_;
  std::vector<Joint*> joints_;
  std::unordered_map<const GameObject*, Rigidbody*> rigidbodyOn_;  // lookups only, never iterated
  bool pending_ = false;       // a collider, rigid body or joint registered since the last sync
  int syncedFrame_ = -1;       // frame of the last full sync
  std::uint32_t nextGroup_ = 1;
};

/// Packs a live object's handle into a body's user data and back.
std::uint64_t PackHandle(const Object* o);
Object* UnpackHandle(std::uint64_t data);

}  // namespace tv
