// Joint: the base of the joint components. A joint ties this object's Rigidbody to `connectedBody` (or to
// the world), in the pose the two have when the joint is made; ragdoll limbs use CharacterJoint.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsTypes.h"

namespace tv {

class Rigidbody;

class Joint : public Component {
 public:
  /// The body this one is tied to; none: the world. Set before the first physics sync (a template field).
  Handle<Rigidbody> connectedBody;
  /// The point the joint turns about, in this object's local space.
  glm::vec3 anchor{0.0f};
  /// The twist or hinge axis, in this object's local axes.
  glm::vec3 axis{1.0f, 0.0f, 0.0f};
  /// Whether the two tied bodies still collide with each other.
  bool enableCollision = false;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint() = default;
  /// The kind and limits of this joint.
  virtual void Describe(JointDef& def) const = 0;

 private:
  friend class PhysicsSystem;
  JointId id_;
  BodyId syncedBody_;
  BodyId syncedConnected_;
  bool reportedMissingBody_ = false;
};

}  // namespace tv
