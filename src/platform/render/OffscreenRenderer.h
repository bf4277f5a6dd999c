#pragma once
#include <memory>
#include <string>

#include "platform/render/GlContext.h"
#include "platform/render/Bitmap.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/FrameRenderer.h"

namespace tv {

/// Headless rendering for screenshots, tests and benchmarks: its own EGL context, a renderer and a
/// framebuffer that follows the requested size.
class OffscreenRenderer {
 public:
  /// Null (logged) when no offscreen GL context can be made.
  static std::unique_ptr<OffscreenRenderer> Create();

  /// Renders `frame` at width x height into the offscreen framebuffer (kept for the next ReadPixels).
  RenderStats Render(const RenderFrame& frame, int width, int height);
  /// The last rendered picture, top row first, opaque.
  Bitmap ReadPixels();
  /// Render then ReadPixels.
  Bitmap RenderToImage(const RenderFrame& frame, int width, int height);
  /// Blocks until the GPU has finished the frame (benchmarks time whole frames).
  void Finish();

  FrameRenderer& renderer() { return *renderer_; }
  const std::string& contextDescription() const { return context_->description(); }

 private:
  OffscreenRenderer() = default;
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<RenderTarget> target_;
};

}  // namespace tv
