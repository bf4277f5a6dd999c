#pragma once
// MoveCamera: on a tap on anything solid, hangs the main camera under the rig and makes the rig what the battle
// camera's drags move. Repeated taps repeat the same assignment.
#include "platform/core/Component.h"
#include "platform/physics/Collision.h"
#include "platform/render/Ray.h"

namespace tv {

class Inertia;

class MoveCamera : public Component {
 public:
  /// The scene's drag mover.
  Handle<Inertia> inertia;
  /// The rig that takes the camera.
  Handle<Transform> _root;
  /// The latest pointer ray from the main camera, world space.
  Ray ray;
  /// Its physics hit; the pointers in it are valid only during the frame it was cast.
  RaycastHit hit;

 protected:
  void Update() override;
};

}  // namespace tv
