/*
 * Forwards motion calls on a game object to the physics body behind it. Nearly all of them first
 * ask Body(), which brings pending physics changes up to date and returns the current id, then
 * pass that id to PhysicsWorld. With no body, setters do nothing and getters return zero or the
 * transform's pose. Moves go the other way: they write the transform and leave the body to the
 * sync.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace tv {
namespace {

// May be null, yet callers use the result unchecked: they hold a non-null id from Body(), which it
// returns only while a system exists.
PhysicsWorld* World() {
  PhysicsSystem* system = PhysicsSystem::instance();
  return system ? &system->world() : nullptr;
}

}  // namespace

BodyId Rigidbody::Body() const {
  PhysicsSystem* system = PhysicsSystem::instance();
  if (!system || !registered_) return {};
  // Must run before the members below are read, because the sync is what sets them.
  system->SyncForQuery();  // a body made this frame exists from here on
  // A collider on this object owns the shape and thus the body; the shapeless body serves only
  // while there is none.
  return primary_ ? primary_->body_ : ownBody_;
}

glm::vec3 Rigidbody::velocity() const {
  const BodyId b = Body();
  return b ? World()->GetVelocity(b) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(glm::vec3 v) {
  if (const BodyId b = Body()) World()->SetVelocity(b, v);
}

glm::vec3 Rigidbody::angularVelocity() const {
  const BodyId b = Body();
  return b ? World()->GetAngularVelocity(b) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 w) {
  if (const BodyId b = Body()) World()->SetAngularVelocity(b, w);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (const BodyId b = Body()) World()->AddForce(b, force, mode);
}

void Rigidbody::AddRelativeForce(glm::vec3 force, ForceMode mode) {
  // The vector is turned into world axes at the time of the call, so a queued force keeps its
  // direction even if the object turns before the step.
  AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  if (const BodyId b = Body()) World()->AddTorque(b, torque, mode);
}

void Rigidbody::AddRelativeTorque(glm::vec3 torque, ForceMode mode) {
  AddTorque(transform()->TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
  if (const BodyId b = Body()) World()->AddForceAtPosition(b, force, position, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  if (const BodyId b = Body())
    World()->AddExplosionForce(b, explosionForce, explosionPosition, explosionRadius, upwardsModifier, mode);
}

void Rigidbody::MovePosition(glm::vec3 p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(glm::quat q) { transform()->SetRotation(q); }

glm::vec3 Rigidbody::position() const {
  const BodyId b = Body();
  return b ? World()->GetPose(b).position : transform()->position();
}

glm::quat Rigidbody::rotation() const {
  const BodyId b = Body();
  return b ? World()->GetPose(b).rotation : transform()->rotation();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  const BodyId b = Body();
  if (!b) return transform()->position();
  // The middle of the world bounds stands for the centre: a box from (0, 0, 0) to (2, 4, 2) gives
  // (1, 2, 1).
  const Aabb box = World()->GetBounds(b);  // the shapes are symmetric about their centre of mass
  return (box.min + box.max) * 0.5f;
}

bool Rigidbody::IsSleeping() const {
  const BodyId b = Body();
  return b && World()->IsSleeping(b);
}

void Rigidbody::WakeUp() {
  if (const BodyId b = Body()) World()->WakeUp(b);
}

void Rigidbody::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->Register(this);
}

void Rigidbody::OnDisable() {
  // The system may already be gone when the component is disabled, hence the check.
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->Unregister(this);
}

// Lists the six settings only. Body ids and synced values belong to the running world and are
// worked out again by the sync.
TV_COMPONENT(Rigidbody, Component) {
  t.Field("mass", &Rigidbody::mass);
  t.Field("drag", &Rigidbody::drag);
  t.Field("angularDrag", &Rigidbody::angularDrag);
  t.Field("useGravity", &Rigidbody::useGravity);
  t.Field("isKinematic", &Rigidbody::isKinematic);
  t.Field("constraints", &Rigidbody::constraints);
}

}  // namespace tv
