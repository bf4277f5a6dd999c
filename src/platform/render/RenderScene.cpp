/*
 * Draws the current engine's scene to the window or to a PNG: RenderSystem collects it into one
 * shared RenderFrame, which a renderer then draws. Both paths overwrite that frame.
 */
#include "platform/render/RenderScene.h"

#include <memory>

#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderSystem.h"

namespace tv {
namespace {

RenderFrame& SceneFrame() {
  static RenderFrame frame;  // reused so its lists keep their storage from frame to frame
  return frame;
}

}  // namespace

RenderStats RenderScene(FrameRenderer& renderer, int width, int height) {
  RenderSystem* system = RenderSystem::Get();
  if (!system) return {};
  RenderFrame& frame = SceneFrame();
  system->Collect(frame, width, height);
  return renderer.Render(frame, width, height);
}

bool SaveScreenshot(const std::string& path, int width, int height) {
  // Created on the first call and kept. A failed creation is kept too, so later calls return false
  // without retrying.
  static std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create();
  if (!offscreen) {
    LogRenderError("no screenshot '" + path + "': no offscreen OpenGL context");
    return false;
  }
  RenderSystem* system = RenderSystem::Get();
  RenderFrame& frame = SceneFrame();
  // Without an engine the shared frame may still hold the last collected scene, so it is emptied.
  if (system) system->Collect(frame, width, height);
  else frame.Clear();
  offscreen->Render(frame, width, height);
  return offscreen->ReadPixels().SavePng(path);
}

}  // namespace tv
