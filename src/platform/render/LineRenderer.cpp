/*
 * Turns a list of points into one Polyline per frame, with a width and a colour worked out for
 * each point, and appends it to the frame's lines.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace tv {

// Clamped before the cast, because -1 as a size_t would ask for an enormous list.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  if (index >= 0 && index < positionCount()) positions[index] = position;
}

void LineRenderer::Emit(RenderFrame& frame) const {
  if (positions.size() < 2) return;
  Polyline line;
  line.loop = loop;
  line.layer = Layer();
  line.additive = sharedMaterial && sharedMaterial->blend == Material::Blend::Additive;
  const glm::mat4 toWorld = useWorldSpace ? glm::mat4(1.0f) : transform()->localToWorldMatrix();
  const glm::vec4 tint = MaterialColor();
  // Emptied so that the loop leaves exactly one width and one colour per point.
  line.widths.clear();
  line.colors.clear();
  // At least 1 after the early return, so the division below is defined.
  const float last = static_cast<float>(positions.size() - 1);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Runs by index, not by distance: point 1 of 5 has t = 0.25, so widths from 0.1 to 0.5 give
    // 0.2 there, however the points are spaced.
    const float t = static_cast<float>(i) / last;
    line.points.push_back(glm::vec3(toWorld * glm::vec4(positions[i], 1.0f)));
    line.widths.push_back(startWidth + (endWidth - startWidth) * t);
    line.colors.push_back((startColor + (endColor - startColor) * t) * tint);
  }
  frame.lines.push_back(std::move(line));
}

TV_COMPONENT(LineRenderer, Renderer) {
  t.Field("positions", &LineRenderer::positions);
  t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.Field("loop", &LineRenderer::loop);
  t.Field("startWidth", &LineRenderer::startWidth);
  t.Field("endWidth", &LineRenderer::endWidth);
  t.Field("startColor", &LineRenderer::startColor);
  t.Field("endColor", &LineRenderer::endColor);
}

}  // namespace tv
