#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tv {

/// Camera matrices in the game's convention (+Z forward, +Y up, +X right) for the renderer's OpenGL view space.
namespace CameraMath {

/// World -> view for a camera at `position` turned by `rotation` (its forward is rotation * +Z).
glm::mat4 ViewMatrix(glm::vec3 position, glm::quat rotation);
/// World -> view for a camera at `eye` looking at `target`.
glm::mat4 LookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up = glm::vec3(0, 1, 0));
/// Perspective with a vertical field of view in degrees; aspect = width / height.
glm::mat4 Perspective(float fieldOfViewDeg, float aspect, float nearClip, float farClip);
/// Orthographic view `orthographicSize` half-height in world units.
glm::mat4 Orthographic(float orthographicSize, float aspect, float nearClip, float farClip);

}  // namespace CameraMath
}  // namespace tv
