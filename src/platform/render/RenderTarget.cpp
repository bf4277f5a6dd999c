/*
 * Wraps an offscreen framebuffer with a colour and a depth renderbuffer: the constructor allocates
 * and checks it, Bind directs drawing into it, and ReadPixels copies the result to a Bitmap.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <string>

#include "platform/render/RenderLog.h"

namespace tv {

// Sizes below 1 are raised to 1, so a request for 0 x 100 allocates 1 x 100. The new framebuffer
// stays bound when the constructor returns.
RenderTarget::RenderTarget(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  GLuint ids[2] = {};
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  fbo_ = gl::Framebuffer(fbo);
  glGenRenderbuffers(2, ids);
  color_ = gl::Renderbuffer(ids[0]);
  depth_ = gl::Renderbuffer(ids[1]);
  glBindRenderbuffer(GL_RENDERBUFFER, color_.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  // The attachment calls below act on the bound framebuffer, so this bind has to come first.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
  ok_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!ok_) LogRenderError("offscreen framebuffer " + std::to_string(width_) + "x" + std::to_string(height_) +
                           " is not complete");
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get()); }

Bitmap RenderTarget::ReadPixels() const {
  Bitmap image(width_, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_.get());
  // Packs rows without padding. With an alignment of 8 left by other code, a row 3 pixels wide
  // would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  // OpenGL returns the bottom row first.
  image.FlipVertical();
  return image;
}

}  // namespace tv
