// The low-level physics world over Bullet: bodies behind generation-checked ids, layer filtering,
// queries, contact-pair tracking and force modes. The component layer (Collider, Rigidbody, Physics)
// sits on it; nothing of Bullet shows through this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace tv {

/// One simulated world. Single-threaded; not copyable. Every call with a stale or null id is a no-op
/// (getters return a zero value), so callers need not check ids they hold across steps.
/// Deterministic: the same calls in the same order give the same results, hits and events.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- bodies ---
  /// Creates a body; it takes part in queries at once and in contacts from the next Step.
  BodyId CreateBody(const BodyDef& def);
  /// Destroys the body and the joints on it. Its contact pairs end without Exit events.
  void DestroyBody(BodyId id);
  bool IsValid(BodyId id) const;
  /// Number of live bodies.
  std::size_t bodyCount() const;
  std::uint64_t userData(BodyId id) const;

  /// Teleports the body (any type): no sweep, no velocity from the move.
  void SetPose(BodyId id, const BodyPose& pose);
  /// Kinematic bodies: the pose to reach by the next Step; dynamic bodies in the way are pushed.
  /// Other types: same as SetPose.
  void MoveKinematic(BodyId id, const BodyPose& pose);
  BodyPose GetPose(BodyId id) const;
  /// World bounds of the body's shape (empty box at the pose for ShapeKind::None).
  Aabb GetBounds(BodyId id) const;

  void SetShape(BodyId id, const ShapeDef& shape);
  const ShapeDef* shape(BodyId id) const;  ///< null for stale ids; valid until the next call on this body
  void SetType(BodyId id, BodyType type);
  BodyType type(BodyId id) const;
  void SetMass(BodyId id, float kg);
  float mass(BodyId id) const;
  void SetUseGravity(BodyId id, bool on);
  void SetTrigger(BodyId id, bool on);
  bool isTrigger(BodyId id) const;
  void SetEnabled(BodyId id, bool on);
  bool isEnabled(BodyId id) const;
  void SetLayer(BodyId id, int layer);
  int layer(BodyId id) const;
  void SetGroup(BodyId id, std::uint32_t group);
  void SetDrag(BodyId id, float linear, float angular);
  void SetUserData(BodyId id, std::uint64_t data);

  // --- motion (dynamic bodies; ignored for others, whose velocity reads as zero) ---
  glm::vec3 GetVelocity(BodyId id) const;          ///< m/s
  void SetVelocity(BodyId id, glm::vec3 v);
  glm::vec3 GetAngularVelocity(BodyId id) const;   ///< rad/s, world axes
  void SetAngularVelocity(BodyId id, glm::vec3 w);
  void AddForce(BodyId id, glm::vec3 force, ForceMode mode);
  /// As AddForce, at a world point, so it also turns the body.
  void AddForceAtPosition(BodyId id, glm::vec3 force, glm::vec3 point, ForceMode mode);
  void AddTorque(BodyId id, glm::vec3 torque, ForceMode mode);
  /// A push away from `center` of `force` × (1 - distance / radius) (full force when radius is 0); none
  /// beyond radius. `upwardsModifier` lowers the apparent centre by that many metres, lifting the push.
  void AddExplosionForce(BodyId id, float force, glm::vec3 center, float radius, float upwardsModifier,
                         ForceMode mode);
  /// Freezes motion along (linear) or about (angular) world axes; true = frozen. Dynamic bodies.
  void SetLockedAxes(BodyId id, glm::bvec3 linear, glm::bvec3 angular);
  bool IsSleeping(BodyId id) const;
  void WakeUp(BodyId id);

  // --- joints ---
  /// Joins two bodies (or a body to the world). Null id when `def.body` is stale or equals `connected`.
  JointId CreateJoint(const JointDef& def);
  void DestroyJoint(JointId id);
  bool IsValid(JointId id) const;

  // --- world settings ---
  void SetGravity(glm::vec3 g);  ///< m/s²; default (0, -9.81, 0)
  glm::vec3 gravity() const;
  /// Whether bodies on layers a and b touch (both ways). Default: every pair does.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  // --- simulation ---
  /// Advances by exactly dt seconds (> 0) in one step, then rebuilds contactEvents().
  void Step(float dt);
  /// Events of the last Step, ordered by body pair; ids in them may have gone stale since.
  /// Valid until the next Step.
  const std::vector<ContactEvent>& contactEvents() const;

  // --- queries (see bodies as they are now; triggers are hit unless told to ignore them) ---
  /// Closest hit along `direction` (any length but zero) within maxDistance metres, on bodies whose layer
  /// bit is set in layerMask. A ray starting inside a shape does not hit that shape.
  bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
               QueryTriggers triggers, RayHit& hit) const;
  /// Raycast from start to end; false when the two are the same point.
  bool Linecast(glm::vec3 start, glm::vec3 end, std::uint32_t layerMask, QueryTriggers triggers,
                RayHit& hit) const;
  /// Bodies whose shape touches or lies inside the sphere, in creation order. Clears `out` first.
  void OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask, QueryTriggers triggers,
                     std::vector<BodyId>& out) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tv
