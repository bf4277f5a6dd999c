// Internals of PhysicsWorld, shared by its .cpp files only. The one place Bullet types live.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorld.h"

namespace tv {

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const BodyPose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }

// Non-finite input (a division by zero in game code) is dropped: once in Bullet it would spread to every
// body it touches.
inline bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(const BodyPose& p) {
  return Finite(p.position) && std::isfinite(p.rotation.w) && std::isfinite(p.rotation.x) &&
         std::isfinite(p.rotation.y) && std::isfinite(p.rotation.z) &&
         p.rotation.w * p.rotation.w + p.rotation.x * p.rotation.x + p.rotation.y * p.rotation.y +
                 p.rotation.z * p.rotation.z > 1e-12f;
}

/// Unordered pair of bodies, stored with the lower id first.
struct BodyPair {
  BodyId a;
  BodyId b;
  friend bool operator==(const BodyPair&, const BodyPair&) = default;
  friend auto operator<=>(const BodyPair&, const BodyPair&) = default;
};

/// A broadphase tree node waiting in a ray walk, with the distance at which the ray enters it.
struct RayStackEntry {
  const btDbvtNode* node;
  float enter;
};

struct PhysicsWorld::Impl {
  struct Body {
    std::uint32_t generation = 0;
    bool alive = false;
    std::uint64_t serial = 0;  // creation order, for ordering query results
    ShapeDef shapeDef;         // heights live here; Bullet's heightfield reads them in place
    btTransform centerOffset = btTransform::getIdentity();  // body pose -> collision object transform
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rb;
    BodyType type = BodyType::Static;
    float mass = 1.0f;
    bool useGravity = true;
    bool isTrigger = false;
    bool enabled = true;
    bool inWorld = false;
    int layer = 0;
    std::uint32_t group = 0;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    std::uint64_t userData = 0;
    glm::vec3 pendingAcceleration{0.0f};  // Force/Acceleration modes, applied by the next Step
    glm::vec3 pendingAngular{0.0f};       // torque modes over the next Step, as angular acceleration
    glm::vec3 stepStartVelocity{0.0f};
    btVector3 stepStartOrigin{0, 0, 0};  // dynamic triggers: where the step began, for the swept test
    glm::vec3 linearFactor{1.0f};   // 0 on frozen axes
    glm::vec3 angularFactor{1.0f};
  };

  struct Joint {
    std::uint32_t generation = 0;
    bool alive = false;
    BodyId body;
    BodyId connected;
    std::unique_ptr<btTypedConstraint> constraint;
    bool collideConnected = false;
    bool inWorld = false;
  };

  struct PairFilter : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  Impl();
  ~Impl();

  Body* Get(BodyId id);
  const Body* Get(BodyId id) const;
  BodyId IdOf(const btCollisionObject* obj) const;
  const Body* BodyOf(const btCollisionObject* obj) const;

  bool PairAllowed(const Body& a, const Body& b) const;
  bool Queryable(const Body& b, std::uint32_t mask, QueryTriggers triggers) const;

  std::unique_ptr<btCollisionShape> BuildShape(ShapeDef& def, btTransform& centerOffset) const;
  void ApplyMassAndFlags(Body& b);
  void RemoveFromWorld(Body& b);
  void AddToWorld(Body& b);
  void Reinsert(Body& b);  // after a change of shape, type, layer, trigger or group
  void DropPairsOf(BodyId id);
  void UpdateJointsOf(BodyId id);
  void DestroyJointSlot(std::uint32_t slot);

  void CollectContacts();
  /// Fast dynamic triggers (projectiles) also touch what they passed through during the last step.
  void SweepFastTriggers(std::vector<BodyPair>& swept) const;

  // Order matters: the world is destroyed before the parts it uses.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;

  std::vector<Body> bodies;
  std::vector<std::uint32_t> freeBodies;  // LIFO, so reuse is deterministic
  std::size_t liveBodies = 0;
  std::uint64_t nextSerial = 1;

  std::vector<Joint> joints;
  std::vector<std::uint32_t> freeJoints;

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  std::array<std::uint32_t, kPhysicsLayerCount> layerMatrix;

  mutable std::vector<RayStackEntry> rayStack;  // scratch of Raycast, kept to save allocations

  std::vector<BodyPair> touching;  // sorted; pairs in contact after the last step
  std::vector<ContactEvent> events;
  float lastStep = 0.02f;
};

}  // namespace tv
