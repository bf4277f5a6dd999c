#include "app/FrameDrawer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace tv::app {

FrameDrawer::FrameDrawer() = default;
FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::Draw(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.19f, 0.3f, 0.47f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace tv::app
