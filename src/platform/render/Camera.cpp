/*
 * Converts points between world, viewport and screen for a camera component, and packs its
 * settings into a CameraView for drawing. Matrices are rebuilt through CameraMath on each call, so
 * changes to the transform or the public fields take effect at once. ViewportPointToRay and
 * ScreenToWorldPoint both build on ScreenPointToRay, and WorldToScreenPoint builds on
 * WorldToViewportPoint. OnEnable and OnDisable keep the RenderSystem's camera list up to date,
 * which main and allCameras read.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/render/CameraMath.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"

namespace tv {
namespace {

// Screen pixels -> normalized device coordinates of the camera's viewport.
glm::vec2 ScreenToNdc(const Camera& c, glm::vec2 screen) {
  const glm::vec2 size(Screen::width(), Screen::height());
  const glm::vec2 origin = glm::vec2(c.rect.x, c.rect.y) * size;
  // At least one pixel, so a rect of zero size does not divide by zero.
  const glm::vec2 extent = glm::max(glm::vec2(c.rect.z, c.rect.w) * size, glm::vec2(1.0f));
  // With rect (0.5, 0, 0.5, 1) on a screen 800 wide, x = 600 gives (600 - 400) / 400 * 2 - 1 = 0,
  // the middle of the viewport.
  return (screen - origin) / extent * 2.0f - 1.0f;
}

}  // namespace

Camera* Camera::main() {
  RenderSystem* system = RenderSystem::Get();
  if (!system) return nullptr;
  for (Camera* c : system->cameras()) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  RenderSystem* system = RenderSystem::Get();
  return system ? system->cameras() : std::vector<Camera*>{};
}

// Both pixel sizes stay at 1 or more, which keeps the division in aspect() valid.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(rect.z * Screen::width()))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(rect.w * Screen::height()))); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::worldToCameraMatrix() const {
  return CameraMath::ViewMatrix(transform()->position(), transform()->rotation());
}

glm::mat4 Camera::projectionMatrix() const {
  return orthographic ? CameraMath::Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                      : CameraMath::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec3 screenPoint) const {
  const glm::vec2 ndc = ScreenToNdc(*this, glm::vec2(screenPoint));
  // Takes the same NDC point back to the world on the near plane (z = -1) and the far plane (z =
  // 1). The line between them is the ray, so perspective and orthographic cameras need no separate
  // cases.
  const glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  // A perspective inverse leaves w different from 1; dividing by it gives the real position.
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  const glm::vec3 d = glm::vec3(farPoint - nearPoint);
  const float len = glm::length(d);
  // When the two points coincide there is no direction to normalize, so the camera's forward is
  // used.
  return Ray{glm::vec3(nearPoint), len > 1e-12f ? d / len : transform()->forward()};
}

Ray Camera::ViewportPointToRay(glm::vec3 viewportPoint) const {
  const glm::vec2 size(Screen::width(), Screen::height());
  const glm::vec2 screen = (glm::vec2(rect.x, rect.y) + glm::vec2(viewportPoint) * glm::vec2(rect.z, rect.w)) * size;
  return ScreenPointToRay(glm::vec3(screen, 0.0f));
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 worldPoint) const {
  const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(worldPoint, 1.0f);
  // Measured along forward instead of read from clip.z, so it is in world units and linear for
  // both projections.
  const float distance = glm::dot(worldPoint - transform()->position(), transform()->forward());
  // In perspective, w is 0 for a point in the plane through the camera itself, where the divide
  // has no result; the viewport's middle is returned with the distance still correct.
  if (std::abs(clip.w) < 1e-12f) return glm::vec3(0.5f, 0.5f, distance);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return glm::vec3(ndc * 0.5f + 0.5f, distance);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
  const glm::vec3 v = WorldToViewportPoint(worldPoint);
  const glm::vec2 size(Screen::width(), Screen::height());
  const glm::vec2 screen = (glm::vec2(rect.x, rect.y) + glm::vec2(v) * glm::vec2(rect.z, rect.w)) * size;
  return glm::vec3(screen, v.z);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
  const Ray ray = ScreenPointToRay(screenPoint);
  const glm::vec3 forward = transform()->forward();
  // Walk along the ray until the point is screenPoint.z in front of the camera.
  const float along = glm::dot(ray.direction, forward);
  // The ray starts on the near plane, so that depth is taken off first, and a slanted ray must
  // travel further than the depth it gains. For z = 10, near 0.3 and along = 0.5, it goes 9.7 /
  // 0.5 = 19.4 units.
  const float fromNear = screenPoint.z - glm::dot(ray.origin - transform()->position(), forward);
  return std::abs(along) > 1e-6f ? ray.GetPoint(fromNear / along) : ray.origin;
}

CameraView Camera::View(int width, int height) const {
  CameraView v;
  v.view = worldToCameraMatrix();
  // Uses the size passed in, not Screen, so the picture keeps its proportions on a target of
  // another size. Half the width of 800 x 400 gives 400 / 400 = 1.
  const float a = std::max(1.0f, rect.z * width) / std::max(1.0f, rect.w * height);
  v.projection = orthographic ? CameraMath::Orthographic(orthographicSize, a, nearClipPlane, farClipPlane)
                              : CameraMath::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
  v.position = transform()->position();
  v.viewport = rect;
  v.depth = depth;
  // The default -1 converts to all 32 bits set.
  v.cullingMask = static_cast<std::uint32_t>(cullingMask);
  switch (clearFlags) {
    case CameraClearFlags::Skybox:
      v.clear = CameraClear::Skybox;
      // The skybox supplies a single clear colour here: its material's draw colour, or skyColor
      // when no material is set.
      v.clearColor = RenderSettings::skybox ? RenderSettings::skybox->drawColor() : RenderSettings::skyColor;
      break;
    case CameraClearFlags::SolidColor:
      v.clear = CameraClear::SolidColor;
      v.clearColor = backgroundColor;
      break;
    case CameraClearFlags::Depth: v.clear = CameraClear::DepthOnly; break;
    case CameraClearFlags::Nothing: v.clear = CameraClear::Nothing; break;
  }
  return v;
}

void Camera::OnEnable() {
  if (RenderSystem* s = RenderSystem::Get()) s->Add(this);
}

void Camera::OnDisable() {
  if (RenderSystem* s = RenderSystem::Get()) s->Remove(this);
}

TV_COMPONENT(Camera, Component) {
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("nearClipPlane", &Camera::nearClipPlane);
  t.Field("farClipPlane", &Camera::farClipPlane);
  t.Field("orthographic", &Camera::orthographic);
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("depth", &Camera::depth);
  t.Field("clearFlags", &Camera::clearFlags);
  t.Field("backgroundColor", &Camera::backgroundColor);
  t.Field("rect", &Camera::rect);
  t.Field("cullingMask", &Camera::cullingMask);
}

}  // namespace tv
