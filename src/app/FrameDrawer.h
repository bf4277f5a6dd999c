#pragma once
// Draws the engine's current frame (every camera's view, then the canvases) into the window's OpenGL context.
#include <memory>

namespace tv {
class FrameRenderer;
}

namespace tv::app {

class FrameDrawer {
 public:
  /// Needs the window's context current.
  FrameDrawer();
  ~FrameDrawer();
  bool ok() const;
  void Draw(int width, int height);

 private:
  std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace tv::app
