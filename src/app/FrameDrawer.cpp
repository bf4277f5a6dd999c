/*
 * Builds the frame renderer and forwards each draw to it, so users of the class need only a
 * forward declaration of the renderer.
 */
#include "app/FrameDrawer.h"

#include "platform/render/FrameRenderer.h"
#include "platform/render/RenderScene.h"

namespace tv::app {

FrameDrawer::FrameDrawer() : renderer_(std::make_unique<FrameRenderer>()) {}
// Defaulted here, where FrameRenderer is complete, as unique_ptr needs for the delete.
FrameDrawer::~FrameDrawer() = default;

bool FrameDrawer::ok() const { return renderer_->ok(); }

void FrameDrawer::Draw(int width, int height) { RenderScene(*renderer_, width, height); }

}  // namespace tv::app
