#pragma once
#include "platform/render/GlObjects.h"
#include "platform/render/Bitmap.h"

namespace tv {

/// An offscreen framebuffer (RGBA8 colour, 24-bit depth) of a fixed size. Needs a current context.
class RenderTarget {
 public:
  RenderTarget(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  /// False when the driver refused the framebuffer (logged).
  bool ok() const { return ok_; }
  /// Makes it the draw and read framebuffer.
  void Bind() const;
  /// Waits for the GPU and copies the colour buffer out, top row first.
  Bitmap ReadPixels() const;

 private:
  int width_, height_;
  bool ok_ = false;
  gl::Framebuffer fbo_;
  gl::Renderbuffer color_, depth_;
};

}  // namespace tv
