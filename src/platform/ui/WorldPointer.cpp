/*
 * Finds the world object under a screen point by casting the main camera's ray into the physics
 * scene.
 */
#include "platform/ui/WorldPointer.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace tv {

GameObject* WorldPointer::MainCameraHit(glm::vec2 screenPoint) {
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
  RaycastHit hit;
  // Colliders on layers outside either mask are passed over, so they don't hide what lies behind
  // them.
  if (!Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane, Physics::DefaultRaycastLayers & camera->cullingMask))
    return nullptr;
  return hit.collider ? hit.collider->gameObject() : nullptr;
}

}  // namespace tv
