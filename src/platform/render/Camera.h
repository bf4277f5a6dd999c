#pragma once
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderFrame.h"

namespace tv {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A view of the world drawn by the renderer, looking along its object's forward (+Z). Screen points are in
/// pixels of the screen (Screen::width() x height()) with the origin at the bottom-left.
class Camera : public Component {
 public:
  /// Vertical field of view, degrees (clamped to 1..179 when used).
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  /// Half the view's height in world units, for orthographic cameras.
  float orthographicSize = 5.0f;
  /// Cameras draw in ascending depth; a higher one draws over a lower one.
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  /// Viewport in 0..1 of the screen: (x, y, width, height).
  glm::vec4 rect{0, 0, 1, 1};
  /// Bit n set: draws objects on layer n.
  int cullingMask = -1;

  /// The first enabled camera, in the order they were enabled, whose object is tagged "MainCamera"; null if none.
  static Camera* main();
  /// Every enabled camera on an active object, in the order they were enabled.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  /// The ray from the camera through a screen point (pixels; z ignored), starting on the near plane.
  Ray ScreenPointToRay(glm::vec3 screenPoint) const;
  /// As ScreenPointToRay for a viewport point (0..1 of the camera's rect).
  Ray ViewportPointToRay(glm::vec3 viewportPoint) const;
  /// Pixels from the screen's bottom-left; z = distance in front of the camera along its forward (negative
  /// behind it).
  glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
  /// Viewport coordinates (0..1 of the camera's rect); z as WorldToScreenPoint.
  glm::vec3 WorldToViewportPoint(glm::vec3 worldPoint) const;
  /// The world point at screen pixel (x, y) and z units in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;

  /// What the renderer draws for this camera on a screen of `width` x `height` pixels.
  CameraView View(int width, int height) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tv
