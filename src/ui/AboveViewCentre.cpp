/*
 * Follows the main camera by casting a ray through the middle of its view and placing the object
 * above the point where it meets the ground plane.
 */
#include "ui/AboveViewCentre.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace tv {

TV_COMPONENT(AboveViewCentre, Component) {
  t.Field("groundHeight", &AboveViewCentre::groundHeight);
  t.Field("height", &AboveViewCentre::height);
}

void AboveViewCentre::LateUpdate() {
  const Camera* cam = Camera::main();
  if (!cam) return;
  const Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0.f});
  if (!(ray.direction.y < -1e-4f)) return;  // looking level or up: keep the last point
  // Solves origin.y + s * direction.y = groundHeight: from height 23 with direction.y -0.5 and
  // ground 3, s is 40.
  const float s = (groundHeight - ray.origin.y) / ray.direction.y;
  const glm::vec3 ground = ray.origin + ray.direction * s;
  transform()->SetPositionAndRotation(ground + glm::vec3(0.f, height, 0.f), EulerToQuat({90.f, 0.f, 0.f}));
}

}  // namespace tv
