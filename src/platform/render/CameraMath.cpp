/*
 * Builds OpenGL view and projection matrices for cameras that look along +Z. Both view builders
 * finish with a z flip, and both projections adjust unusable inputs before calling glm.
 */
#include "platform/render/CameraMath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace tv::CameraMath {

glm::mat4 ViewMatrix(glm::vec3 position, glm::quat rotation) {
  glm::mat4 world = glm::mat4_cast(glm::normalize(rotation));
  // glm matrices are column-major, so column 3 is the translation.
  world[3] = glm::vec4(position, 1.0f);
  // OpenGL view space looks down -Z; the game's cameras look down +Z.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 LookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::lookAtLH(eye, target, up);
}

glm::mat4 Perspective(float fieldOfViewDeg, float aspect, float nearClip, float farClip) {
  // The finite test comes first because clamp would let a NaN through.
  const float fov = std::clamp(std::isfinite(fieldOfViewDeg) ? fieldOfViewDeg : 60.0f, 0.01f, 179.0f);
  const float a = std::isfinite(aspect) && aspect > 1e-6f ? aspect : 1.0f;
  const float n = std::max(nearClip, 1e-4f);
  // Pushes far past near, as equal planes would divide by zero.
  const float f = std::max(farClip, n + 1e-3f);
  return glm::perspective(glm::radians(fov), a, n, f);
}

glm::mat4 Orthographic(float orthographicSize, float aspect, float nearClip, float farClip) {
  const float h = std::max(std::abs(orthographicSize), 1e-4f);
  const float a = std::isfinite(aspect) && aspect > 1e-6f ? aspect : 1.0f;
  // Near is not raised above zero here: an orthographic volume may start at or behind the camera.
  return glm::ortho(-h * a, h * a, -h, h, nearClip, std::max(farClip, nearClip + 1e-3f));
}

}  // namespace tv::CameraMath
