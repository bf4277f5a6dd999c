/*
 * Empties the lists of a frame between uses; ambient and fog keep their old values.
 */
#include "platform/render/RenderFrame.h"

namespace tv {

void RenderFrame::Clear() {
  cameras.clear();
  lights.clear();
  for (auto& list : solids) list.clear();
  meshes.clear();
  figures.clear();
  sprites.clear();
  lines.clear();
  particles.clear();
  ui.clear();
}

}  // namespace tv
