#pragma once
// RagdollController: on a unit's ragdoll; a grenade death throws the body by a fixed push in world axes.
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
};

}  // namespace tv
