/*
 * Casts a ray from the main camera through the pointer on each update, and on the frame of a press
 * that hits something hands the drags and the camera over to the rig.
 */
#include "ui/MoveCamera.h"

#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "ui/Inertia.h"

namespace tv {

TV_COMPONENT(MoveCamera, Component) {
  t.Field("inertia", &MoveCamera::inertia);
  t.Field("_root", &MoveCamera::_root);
}

void MoveCamera::Update() {
  Camera* camera = Camera::main();
  if (!camera) return;
  const glm::vec2 pointer = Inertia::PointerPosition();
  ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.f});
  // Starts from an empty hit so that nothing from an earlier frame's cast is carried over.
  hit = RaycastHit{};
  const bool solid = Physics::Raycast(ray, hit, INFINITY);
  if (!solid || !Inertia::PointerWentDown()) return;
  Inertia* mover = inertia.get();
  Transform* root = _root.get();
  if (!mover || !root) return;  // a scene without its rig: the camera keeps moving itself
  mover->refObject = root;
  camera->transform()->SetParent(root, true);
}

}  // namespace tv
