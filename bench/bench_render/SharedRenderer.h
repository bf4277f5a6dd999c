#pragma once
// The one offscreen renderer the render benchmarks share (one GL context per program).
#include <memory>

#include "platform/render/OffscreenRenderer.h"

namespace tv::bench {

inline OffscreenRenderer* SharedRenderer() {
  static std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Create();
  return renderer.get();
}

}  // namespace tv::bench
