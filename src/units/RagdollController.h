#pragma once
// RagdollController: on a unit's ragdoll; a grenade death throws the body by a fixed push in world axes.
// On its first frame its limbs leave the ragdoll's object and move as free bodies of the scene (physics then
// places them without going through a parent); they go when the ragdoll's object goes.
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class Rigidbody;

class RagdollController : public Component {
 public:
  /// The body part pushed (the pelvis); may be absent.
  Handle<Rigidbody> _forceAddPoint;
  int force = 10000;
  /// Adds (force, force, force) once to `_forceAddPoint` (nothing without it).
  void AddExplosiveForce();
  /// The limbs, once they have left the ragdoll's object.
  const std::vector<Handle<GameObject>>& parts() const { return _parts; }

  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<Handle<GameObject>> _parts;
};

}  // namespace tv
