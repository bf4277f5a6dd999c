// PhysicsWorld: velocities, forces in their modes, explosions, locked axes and sleep.
#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace tv {

glm::vec3 PhysicsWorld::GetVelocity(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b && b->type == BodyType::Dynamic ? ToGlm(b->rb->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetVelocity(BodyId id, glm::vec3 v) {
  Impl::Body* b = impl_->Get(id);
  // A missing body, a static or kinematic one and a vector that fails Finite() all leave without
  // touching Bullet, so callers need not check the body's type first.
  if (!b || b->type != BodyType::Dynamic || !Finite(v)) return;
  b->rb->setLinearVelocity(ToBt(v));
  // Bullet does not integrate a sleeping body, so without this a resting body would hold its new
  // velocity and stay where it is.
  b->rb->activate(true);
}

glm::vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b && b->type == BodyType::Dynamic ? ToGlm(b->rb->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, glm::vec3 w) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->type != BodyType::Dynamic || !Finite(w)) return;
  b->rb->setAngularVelocity(ToBt(w));
  b->rb->activate(true);
}

// Force and Impulse are divided by the mass, the other two modes are not. With mass 2 and a vector
// of 10, Force queues 5, which a Step of 0.02 turns into a speed change of 0.1, while Impulse adds
// 5 to the velocity at once.
void PhysicsWorld::AddForce(BodyId id, glm::vec3 f, ForceMode mode) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->type != BodyType::Dynamic || !Finite(f)) return;
  // Force and Acceleration wait for the step, so several calls in one step add up as they should.
  switch (mode) {
    // Locked axes are not masked here: Step multiplies the queue by linearFactor when it spends
    // it, then clears it.
    case ForceMode::Force: b->pendingAcceleration += f / b->mass; break;
    case ForceMode::Acceleration: b->pendingAcceleration += f; break;
    case ForceMode::Impulse:
      // Setting a velocity in Bullet bypasses the body's linear factor, so the locked axes have to
      // be masked by hand or an impulse would move the body along them.
      b->rb->setLinearVelocity(b->rb->getLinearVelocity() + ToBt(f / b->mass * b->linearFactor));
      break;
    case ForceMode::VelocityChange:
      b->rb->setLinearVelocity(b->rb->getLinearVelocity() + ToBt(f * b->linearFactor));
      break;
  }
  b->rb->activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, glm::vec3 torque, ForceMode mode) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->type != BodyType::Dynamic || !Finite(torque)) return;
  // Force and Impulse go through the inertia; Acceleration and VelocityChange take the vector as it is.
  const glm::vec3 throughInertia = ToGlm(b->rb->getInvInertiaTensorWorld() * ToBt(torque));
  switch (mode) {
    case ForceMode::Force: b->pendingAngular += throughInertia; break;
    case ForceMode::Acceleration: b->pendingAngular += torque; break;
    case ForceMode::Impulse:
      b->rb->setAngularVelocity(b->rb->getAngularVelocity() + ToBt(throughInertia * b->angularFactor));
      break;
    case ForceMode::VelocityChange:
      b->rb->setAngularVelocity(b->rb->getAngularVelocity() + ToBt(torque * b->angularFactor));
      break;
  }
  b->rb->activate(true);
}

// Splits the push into a force on the centre of mass and the torque of its lever arm, both in the
// same mode. A force of 10 along y applied 1 unit along x from the centre gives a torque of 10
// about z. The force itself is checked inside the two calls.
void PhysicsWorld::AddForceAtPosition(BodyId id, glm::vec3 force, glm::vec3 point, ForceMode mode) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->type != BodyType::Dynamic || !Finite(point)) return;
  AddForce(id, force, mode);
  const glm::vec3 lever = point - ToGlm(b->rb->getCenterOfMassPosition());
  AddTorque(id, glm::cross(lever, force), mode);
}

void PhysicsWorld::AddExplosionForce(BodyId id, float force, glm::vec3 center, float radius, float upwardsModifier,
                                     ForceMode mode) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->type != BodyType::Dynamic) return;
  if (!Finite(center) || !std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier)) return;
  const glm::vec3 bodyCenter = ToGlm(b->rb->getCenterOfMassPosition());
  const float dist = glm::length(bodyCenter - center);
  // A radius of zero or less means no limit. Otherwise this test also keeps the falloff below
  // between 0 and 1, so the push never turns into a pull.
  if (radius > 0.0f && dist > radius) return;
  // Only the direction uses the lowered centre; range and falloff use the real one. With force
  // 100, radius 10, a body 5 along x and upwardsModifier 5, the push is still 50 but points
  // halfway between x and up.
  const glm::vec3 from = center - glm::vec3(0.0f, upwardsModifier, 0.0f);
  const glm::vec3 away = bodyCenter - from;
  const float len = glm::length(away);
  // A body sitting on the lowered centre has no direction away from it, so it is pushed straight
  // up instead of dividing by zero.
  const glm::vec3 dir = len > 1e-6f ? away / len : glm::vec3(0.0f, 1.0f, 0.0f);
  const float scale = radius > 0.0f ? 1.0f - dist / radius : 1.0f;
  AddForce(id, dir * (force * scale), mode);
}

// Keeps the factors twice: in the Body, where the force methods and Step read them, and in Bullet,
// whose solver applies them. Both must change together.
void PhysicsWorld::SetLockedAxes(BodyId id, glm::bvec3 linear, glm::bvec3 angular) {
  Impl::Body* b = impl_->Get(id);
  if (!b) return;
  for (int i = 0; i < 3; ++i) {
    b->linearFactor[i] = linear[i] ? 0.0f : 1.0f;
    b->angularFactor[i] = angular[i] ? 0.0f : 1.0f;
  }
  b->rb->setLinearFactor(ToBt(b->linearFactor));
  b->rb->setAngularFactor(ToBt(b->angularFactor));
  // The factors only scale later changes, so motion already present on a newly locked axis has to
  // be removed here. Locking y turns a velocity of (3, 2, 0) into (3, 0, 0).
  const glm::vec3 v = ToGlm(b->rb->getLinearVelocity()) * b->linearFactor;
  const glm::vec3 w = ToGlm(b->rb->getAngularVelocity()) * b->angularFactor;
  b->rb->setLinearVelocity(ToBt(v));
  b->rb->setAngularVelocity(ToBt(w));
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b && b->type == BodyType::Dynamic && !b->rb->isActive();
}

void PhysicsWorld::WakeUp(BodyId id) {
  Impl::Body* b = impl_->Get(id);
  if (b && b->type == BodyType::Dynamic) b->rb->activate(true);
}

}  // namespace tv
