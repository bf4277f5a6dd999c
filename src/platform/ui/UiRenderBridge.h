#pragma once
// Hands the canvas draw list to the renderer, which draws it after the cameras.
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/ui/UiDrawList.h"

namespace tv {

/// Appends `list` as renderer items; sprite names become shapes or sprite assets (plain colour when unknown).
void AppendUiItems(const UiDrawList& list, std::vector<UiItem>& out);
/// Makes the render system draw the live canvases every frame.
void ConnectUiToRenderer();

}  // namespace tv
