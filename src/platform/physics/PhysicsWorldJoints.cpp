// PhysicsWorld: joints between bodies (fixed, character, hinge) on Bullet constraints.
#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace tv {
namespace {

// Turns a joint definition, given in world space, into a Bullet constraint kept in a reusable
// slot. The helper rotates a chosen local axis onto the wanted one by the shortest arc, or not at
// all when that axis has almost no length. Creation expresses one shared frame relative to both
// bodies, builds the constraint, then claims a slot and registers it. Joint ids are checked by
// slot and generation, like body ids.
btQuaternion FrameWithAxis(const btVector3& from, glm::vec3 axis) {
  const float len = glm::length(axis);
  const btVector3 to = len > 1e-6f ? ToBt(axis / len) : from;
  return shortestArcQuat(from, to);
}

}  // namespace

JointId PhysicsWorld::CreateJoint(const JointDef& def) {
  Impl& w = *impl_;
  Impl::Body* a = w.Get(def.body);
  Impl::Body* c = def.connected ? w.Get(def.connected) : nullptr;
  // Refused before a slot is taken, so a failed call changes nothing.
  if (!a || (def.connected && !c) || def.body == def.connected) return {};

  // The joint frame: at the anchor, its X axis the twist axis (cone twist) and its Z axis the hinge axis.
  const bool hinge = def.kind == JointKind::Hinge;
  const btTransform frame(FrameWithAxis(hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0), def.axis), ToBt(def.anchor));
  btRigidBody& rbA = *a->rb;
  // Bullet's shared massless body stands in for the world.
  btRigidBody& rbB = c ? *c->rb : btTypedConstraint::getFixedBody();
  // Both local frames describe the same world frame, so the joint starts without error. An anchor
  // at (0, 2, 0) on an unrotated body at (0, 1, 0) becomes (0, 1, 0).
  const btTransform inA = rbA.getWorldTransform().inverse() * frame;
  const btTransform inB = rbB.getWorldTransform().inverse() * frame;

  std::unique_ptr<btTypedConstraint> constraint;
  switch (def.kind) {
    case JointKind::Fixed: constraint = std::make_unique<btFixedConstraint>(rbA, rbB, inA, inB); break;
    case JointKind::Character: {
      auto cone = std::make_unique<btConeTwistConstraint>(rbA, rbB, inA, inB);
      const float swing = glm::radians(std::clamp(def.swingLimit, 0.0f, 180.0f));
      // The same swing on both axes gives a round cone.
      cone->setLimit(swing, swing, glm::radians(std::clamp(def.twistLimit, 0.0f, 180.0f)));
      constraint = std::move(cone);
      break;
    }
    case JointKind::Hinge: {
      auto h = std::make_unique<btHingeConstraint>(rbA, rbB, inA, inB);
      const float limit = glm::radians(std::clamp(def.twistLimit, 0.0f, 180.0f));
      // A limit of 30 degrees allows about -0.52 to 0.52 radians from the starting pose.
      h->setLimit(-limit, limit);
      constraint = std::move(h);
      break;
    }
  }

  std::uint32_t slot;
  if (!w.freeJoints.empty()) {
    slot = w.freeJoints.back();
    w.freeJoints.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(w.joints.size());
    w.joints.emplace_back();
  }
  Impl::Joint& j = w.joints[slot];
  j.generation = j.generation + 1 == 0 ? 1 : j.generation + 1;
  j.alive = true;
  j.body = def.body;
  j.connected = def.connected;
  j.collideConnected = def.collideConnected;
  j.constraint = std::move(constraint);
  // Bullet's second argument disables collision between the pair, hence the negation.
  w.world.addConstraint(j.constraint.get(), !def.collideConnected);
  j.inWorld = true;
  // A joint made on a disabled body must start switched off.
  w.UpdateJointsOf(def.body);
  rbA.activate(true);
  if (c) c->rb->activate(true);
  return JointId{slot, j.generation};
}

void PhysicsWorld::DestroyJoint(JointId id) {
  if (!IsValid(id)) return;
  impl_->DestroyJointSlot(id.slot);
}

bool PhysicsWorld::IsValid(JointId id) const {
  // The alive test is needed because a freed slot keeps its generation until reuse.
  return id && id.slot < impl_->joints.size() && impl_->joints[id.slot].alive &&
         impl_->joints[id.slot].generation == id.generation;
}

}  // namespace tv
