// Collider: the base of every collider component. A collider gives its object a shape in the physics world;
// without a Rigidbody on the object or an ancestor it is static (it still follows its transform).
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/PhysicsTypes.h"

namespace tv {

class Rigidbody;

class Collider : public Component {
 public:
  /// A trigger reports contacts (OnTriggerEnter/Stay/Exit) and never pushes or is pushed.
  /// Like every field of a collider, a change takes effect at the next physics sync (next fixed step, or the
  /// first query of a frame; Physics::SyncTransforms() forces one).
  bool isTrigger = false;

  /// The rigid body this collider moves with: on its own object or the nearest ancestor; null when static.
  Rigidbody* attachedRigidbody() const;
  /// World bounds of the shape, as of the last physics sync (zero size before the first).
  Bounds bounds() const;

  /// The shape in world units for the object's world scale `scale` (used by the physics system).
  virtual ShapeDef BuildShape(glm::vec3 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  /// A cheap key of the shape settings; BuildShape is redone only when it or the scale changes.
  virtual std::uint64_t ShapeKey() const = 0;

 private:
  friend class PhysicsSystem;
  friend class Rigidbody;
  BodyId body_;
  bool registered_ = false;
  // What the body was last given, to tell what changed since.
  BodyPose syncedPose_;
  glm::vec3 syncedScale_{0.0f};
  std::uint64_t syncedShapeKey_ = 0;
  BodyType syncedType_ = BodyType::Static;
  bool syncedTrigger_ = false;
  int syncedLayer_ = 0;
  std::uint32_t syncedGroup_ = 0;
};

namespace detail {
/// Mixes a float into a shape key.
std::uint64_t HashFloat(std::uint64_t seed, float v);
}  // namespace detail

}  // namespace tv
