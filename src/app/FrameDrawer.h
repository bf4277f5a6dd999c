#pragma once
// Draws the engine's current frame into the bound OpenGL context (window or offscreen).
namespace tv::app {

class FrameDrawer {
 public:
  FrameDrawer();
  ~FrameDrawer();
  void Draw(int width, int height);
};

}  // namespace tv::app
