/*
 * Registers a joint with the physics system while it is enabled and withdraws it when disabled;
 * without a system both do nothing. Derived types supply kind and limits through Describe.
 */
#include "platform/physics/Joint.h"

#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace tv {

void Joint::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->Register(this);
}

void Joint::OnDisable() {
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->Unregister(this);
}

TV_COMPONENT(Joint, Component) {
  t.Field("connectedBody", &Joint::connectedBody);
  t.Field("anchor", &Joint::anchor);
  t.Field("axis", &Joint::axis);
  t.Field("enableCollision", &Joint::enableCollision);
}

}  // namespace tv
