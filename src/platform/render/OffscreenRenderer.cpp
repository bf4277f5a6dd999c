/*
 * Renders frames into a framebuffer of its own and reads them back as bitmaps. Render must come
 * before ReadPixels, which returns an empty bitmap while there is no target. Each GL step makes
 * the context current first, since GL calls act on whichever context is current. Members are
 * destroyed in reverse order, so the context outlives the renderer and the target.
 */
#include "platform/render/OffscreenRenderer.h"

#include "platform/render/GlApi.h"

namespace tv {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create() {
  auto context = GlContext::CreateOffscreen();
  if (!context) return nullptr;
  std::unique_ptr<OffscreenRenderer> result(new OffscreenRenderer());
  result->context_ = std::move(context);
  result->renderer_ = std::make_unique<FrameRenderer>();
  return result;
}

RenderStats OffscreenRenderer::Render(const RenderFrame& frame, int width, int height) {
  context_->MakeCurrent();
  // The target is reused while the size stays the same and replaced when either side changes.
  if (!target_ || target_->width() != width || target_->height() != height)
    target_ = std::make_unique<RenderTarget>(width, height);
  target_->Bind();
  return renderer_->Render(frame, target_->width(), target_->height());
}

Bitmap OffscreenRenderer::ReadPixels() {
  if (!target_) return {};
  context_->MakeCurrent();
  Bitmap image = target_->ReadPixels();
  auto& px = image.pixels();
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // a screenshot shows what the screen shows
  return image;
}

Bitmap OffscreenRenderer::RenderToImage(const RenderFrame& frame, int width, int height) {
  Render(frame, width, height);
  return ReadPixels();
}

void OffscreenRenderer::Finish() {
  context_->MakeCurrent();
  glFinish();
}

}  // namespace tv
