#pragma once
// Shared by the renderer tests: one offscreen renderer per test program (making a context is slow) and
// small helpers to build frames and read pixels.
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/CameraMath.h"
#include "platform/render/OffscreenRenderer.h"

namespace tv::rendertest {

inline OffscreenRenderer* Offscreen() {
  static std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Create();
  return renderer.get();
}

#define TV_REQUIRE_OFFSCREEN()                                            \
  if (!::tv::rendertest::Offscreen()) GTEST_SKIP() << "no offscreen OpenGL context"

/// A frame with one camera at `eye` looking at `target`, clearing to `sky`, unlit ambient 1 and no lights.
inline RenderFrame FrameLookingAt(glm::vec3 eye, glm::vec3 target, int width, int height,
                                  glm::vec4 sky = glm::vec4(0, 0, 0, 1)) {
  RenderFrame f;
  CameraView c;
  c.view = CameraMath::LookAt(eye, target);
  c.projection = CameraMath::Perspective(60, static_cast<float>(width) / height, 0.1f, 500);
  c.position = eye;
  c.clearColor = sky;
  f.cameras.push_back(c);
  f.ambient = glm::vec3(1.0f);
  return f;
}

inline MeshInstance Solid(glm::vec3 position, glm::vec3 scale, glm::vec4 color) {
  MeshInstance m;
  m.model = glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
  m.color = color;
  return m;
}

/// Channel-wise closeness of an image pixel (x, y from the top-left) to `expected`.
inline ::testing::AssertionResult PixelNear(const Bitmap& image, int x, int y, glm::vec4 expected, float tolerance = 0.06f) {
  const glm::vec4 p = image.GetPixel(x, y);
  for (int i = 0; i < 3; ++i) {
    if (std::abs(p[i] - expected[i]) > tolerance) {
      return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") = (" << p.r << ", " << p.g << ", "
                                           << p.b << "), expected (" << expected.r << ", " << expected.g << ", "
                                           << expected.b << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tv::rendertest
