#pragma once
// Hands the canvases to the renderer, which draws them after the cameras.

namespace tv {

/// Makes the render system draw the live canvases every frame.
void ConnectUiToRenderer();

}  // namespace tv
