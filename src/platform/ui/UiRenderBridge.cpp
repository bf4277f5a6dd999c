#include "platform/ui/UiRenderBridge.h"

#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"

namespace tv {

void ConnectUiToRenderer() {
  // The UI builds the renderer's items straight into the frame: nothing to copy or convert.
  RenderSystem::uiCollector = [](std::vector<UiItem>& out, glm::ivec2 screen) {
    if (UiSystem* ui = UiSystem::Get()) ui->BuildDrawList(screen.x, screen.y, out);
  };
}

}  // namespace tv
