#pragma once
#include <string>

#include "platform/render/RenderStats.h"

namespace tv {

class FrameRenderer;

/// Draws the current engine's scene with `renderer` into the bound framebuffer (the window's, each frame).
/// Without an engine it draws nothing and returns empty stats.
RenderStats RenderScene(FrameRenderer& renderer, int width, int height);

/// Renders the current scene offscreen at width x height and writes it as a PNG (`--screenshot`). False, with
/// a log line, when there is no offscreen context or the file cannot be written.
bool SaveScreenshot(const std::string& path, int width, int height);

}  // namespace tv
