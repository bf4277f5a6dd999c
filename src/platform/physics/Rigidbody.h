// Rigidbody: makes its object move under physics (dynamic), or be moved by the game while pushing others
// (kinematic). The colliders on its object and on children without their own Rigidbody move with it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace tv {

class Collider;

/// Axes a rigid body may not move along or turn about (bit flags, combinable with |).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

class Rigidbody final : public Component {
 public:
  // Settings; a change takes effect at the next physics sync (next fixed step or the frame's first query).
  float mass = 1.0f;            ///< kg; values not above 0 count as 1
  float drag = 0.0f;            ///< 1/s: each step velocity *= max(0, 1 - drag × step)
  float angularDrag = 0.05f;    ///< 1/s, as drag for the turn rate
  bool useGravity = true;
  /// Moved only by its transform (MovePosition or the transform itself); pushes dynamic bodies; no forces.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  /// m/s, world axes; zero while kinematic. Setting it acts at once.
  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 v);
  /// rad/s, world axes.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 w);

  /// Applied to dynamic bodies only. Force and Acceleration act over the next fixed step (Δv = F·step/mass),
  /// Impulse and VelocityChange at once.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  /// AddForce with the vector in this object's own axes.
  void AddRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  /// A force at a world point: it also turns the body.
  void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
  /// A push away from `explosionPosition` of explosionForce × (1 - distance / explosionRadius), none beyond
  /// the radius (full force at any distance when the radius is 0). `upwardsModifier` metres lower the
  /// apparent centre, lifting the push.
  void AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  /// Kinematic bodies glide to the pose by the next step; dynamic ones are placed there.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);
  /// The body's pose (its object's world pose, as of the last step for a dynamic body).
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 worldCenterOfMass() const;

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class PhysicsSystem;
  /// The body this rigid body drives, after bringing pending physics state up to date; null id if none.
  BodyId Body() const;

  bool registered_ = false;
  Collider* primary_ = nullptr;  // the collider on this object whose body it drives (set by each sync)
  BodyId ownBody_;               // a shapeless body while no collider is on this object
  std::uint32_t group_ = 0;      // shared by every collider moving with it, so they never touch each other
  // What the body was last given.
  BodyPose syncedPose_;
  float syncedMass_ = 0.0f, syncedDrag_ = -1.0f, syncedAngularDrag_ = -1.0f;
  bool syncedGravity_ = true;
  int syncedConstraints_ = 0;
  BodyId syncedBody_;
};

}  // namespace tv
