/*
 * Draws a RenderFrame into the bound GL framebuffer: cameras in depth order, then the UI over the
 * full target. Both passes share one texture cache, and the UI pass also uses the text renderer.
 * The EndFrame calls come last, once both passes have finished drawing. A GL context must be
 * current.
 */
#include "platform/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/render/GlApi.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiPass.h"
#include "platform/render/WorldPass.h"

namespace tv {

FrameRenderer::FrameRenderer()
    : textures_(std::make_unique<TextureCache>()),
      texts_(std::make_unique<TextRenderer>()),
      world_(std::make_unique<WorldPass>(*textures_)),
      ui_(std::make_unique<UiPass>(*textures_, *texts_)) {}

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::ok() const { return world_->ok() && ui_->ok(); }

RenderStats FrameRenderer::Render(const RenderFrame& frame, int width, int height) {
  RenderStats stats;
  width = std::max(width, 1);
  height = std::max(height, 1);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the write masks, so masks left off by earlier drawing would block the clears
  // below.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  std::vector<std::size_t> order(frame.cameras.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices, leaving the frame untouched; cameras of equal depth keep their order in the
  // frame.
  std::stable_sort(order.begin(), order.end(),
                   [&frame](std::size_t a, std::size_t b) { return frame.cameras[a].depth < frame.cameras[b].depth; });
  if (order.empty()) {  // nothing looks at the world: black behind the UI
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (std::size_t index : order) {
    const CameraView& camera = frame.cameras[index];
    const glm::vec4 vp = glm::clamp(camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    const GLint x = static_cast<GLint>(std::lround(vp.x * width)), y = static_cast<GLint>(std::lround(vp.y * height));
    // Trims the viewport at the screen's edge: x = 0.75 with width 0.5 on 800 pixels leaves 0.25 *
    // 800 = 200.
    const GLsizei w = static_cast<GLsizei>(std::lround(std::min(vp.z, 1.0f - vp.x) * width));
    const GLsizei h = static_cast<GLsizei>(std::lround(std::min(vp.w, 1.0f - vp.y) * height));
    if (w <= 0 || h <= 0) continue;
    ++stats.cameras;
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so the scissor box keeps it inside this camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    GLbitfield clear = 0;
    if (camera.clear == CameraClear::SolidColor || camera.clear == CameraClear::Skybox) {
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clear != CameraClear::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    world_->Draw(frame, camera, stats);
  }
  // The last camera may have narrowed the viewport; the UI needs the whole target.
  glViewport(0, 0, width, height);
  ui_->Draw(frame.ui, {width, height}, stats);

  world_->EndFrame();
  textures_->EndFrame();
  texts_->EndFrame();
  return stats;
}

}  // namespace tv
