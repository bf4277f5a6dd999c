#pragma once
#include <memory>

#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace tv {

class TextureCache;
class TextRenderer;
class WorldPass;
class UiPass;

/// Draws a RenderFrame with OpenGL 3.3 core into the bound framebuffer: each camera in depth order (clear,
/// solids, figures, blended effects), then the UI over the whole target. Works on whichever context is
/// current (the window's SDL context or an offscreen GlContext); create, use and destroy it with that context
/// current. GPU copies of meshes, textures and texts are cached across frames.
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  /// False when the shaders did not build (logged); Render then only clears.
  bool ok() const;
  /// Renders one frame into the bound framebuffer of `width` x `height` pixels.
  RenderStats Render(const RenderFrame& frame, int width, int height);
  TextRenderer& texts() { return *texts_; }

 private:
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> texts_;
  std::unique_ptr<WorldPass> world_;
  std::unique_ptr<UiPass> ui_;
};

}  // namespace tv
