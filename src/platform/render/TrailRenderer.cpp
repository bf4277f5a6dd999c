/*
 * Records the object's path as timestamped points and turns them into one polyline whose width and
 * colour follow each point's age. Sample drops expired points and may append a new one; Emit
 * measures ages against the clock value that the last Sample stored.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace tv {

void TrailRenderer::Sample(float now) {
  now_ = now;
  // Points are appended in time order, so the expired ones sit at the front and the loop can stop
  // at the first live one.
  const float life = std::max(time, 1e-4f);
  while (!points_.empty() && now - points_.front().born >= life) points_.pop_front();
  if (!emitting) return;
  const glm::vec3 p = transform()->position();
  if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance) points_.push_back({p, now});
}

void TrailRenderer::Emit(RenderFrame& frame) const {
  Polyline line;
  line.layer = Layer();
  line.additive = sharedMaterial && sharedMaterial->blend == Material::Blend::Additive;
  // Widths and colours must stay parallel to the points, so preset entries are removed first.
  line.widths.clear();
  line.colors.clear();
  const glm::vec4 tint = MaterialColor();
  // The floor avoids a division by zero when time is 0.
  const float life = std::max(time, 1e-4f);
  auto add = [&](glm::vec3 position, float age) {
    const float t = std::clamp(age / life, 0.0f, 1.0f);  // 0 at the object, 1 when about to be dropped
    line.points.push_back(position);
    line.widths.push_back(startWidth + (endWidth - startWidth) * t);
    line.colors.push_back((startColor + (endColor - startColor) * t) * tint);
  };
  for (const Point& p : points_) add(p.position, now_ - p.born);
  if (emitting) add(transform()->position(), 0.0f);  // the head follows the object between samples
  if (line.points.size() >= 2) frame.lines.push_back(std::move(line));
}

TV_COMPONENT(TrailRenderer, Renderer) {
  t.Field("time", &TrailRenderer::time);
  t.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
  t.Field("startWidth", &TrailRenderer::startWidth);
  t.Field("endWidth", &TrailRenderer::endWidth);
  t.Field("startColor", &TrailRenderer::startColor);
  t.Field("endColor", &TrailRenderer::endColor);
  t.Field("emitting", &TrailRenderer::emitting);
}

}  // namespace tv
